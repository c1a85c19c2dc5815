// Import speed and memory: generates meshes and an instance assembly, writes them as
// .glb and .gltf + .bin, plain and Draco-compressed, and measures ReadFile, Transfer
// and the geometry of every part, each file in a fresh process so that its peak
// memory is its own; peak memory is counted above the resident size of the loaded
// program. Where tinygltf was found at build time its load of the same files is
// measured beside ours. ORBEL_BENCH_LARGE=1 adds the 10^6 and 5*10^6 triangle
// meshes; --json prints every figure as one JSON object instead of the table.

#include "BenchWavyGrid.hxx"
#include "ProcessStatus.hxx"
#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelG_WriterHelper.hxx>

#include <draco/compression/encode.h>
#include <draco/mesh/mesh.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace orbel;

constexpr uint32_t GlbMagic = 0x46546C67;
constexpr uint32_t GlbVersion = 2;
constexpr uint32_t JsonChunk = 0x4E4F534A;
constexpr uint32_t BinChunk = 0x004E4942;
constexpr int DracoSpeed = 0;
constexpr int PositionQuantizationBits = 14;
constexpr int NormalQuantizationBits = 10;
constexpr int AssemblyInstances = 10000;

using Mesh = BenchWavyGrid;

std::string Bytes(const void* data, size_t length)
{
    return std::string(static_cast<const char*>(data), length);
}

std::string EncodeDraco(const Mesh& source, uint32_t& positionId, uint32_t& normalId)
{
    draco::Mesh mesh;
    mesh.set_num_points(static_cast<uint32_t>(source.Vertices()));
    const auto addAttribute = [&](draco::GeometryAttribute::Type type, const std::vector<float>& values) {
        draco::GeometryAttribute attribute;
        attribute.Init(type, nullptr, 3, draco::DT_FLOAT32, false, sizeof(float) * 3, 0);
        const int id = mesh.AddAttribute(attribute, true, static_cast<uint32_t>(source.Vertices()));
        for (uint32_t v = 0; v < source.Vertices(); ++v) {
            mesh.attribute(id)->SetAttributeValue(draco::AttributeValueIndex(v), &values[3 * v]);
        }
        return mesh.attribute(id)->unique_id();
    };
    positionId = addAttribute(draco::GeometryAttribute::POSITION, source.positions);
    normalId = addAttribute(draco::GeometryAttribute::NORMAL, source.normals);
    for (size_t t = 0; t < source.Triangles(); ++t) {
        mesh.AddFace({draco::PointIndex(source.indices[3 * t]), draco::PointIndex(source.indices[3 * t + 1]),
                      draco::PointIndex(source.indices[3 * t + 2])});
    }
    draco::Encoder encoder;
    encoder.SetSpeedOptions(DracoSpeed, DracoSpeed);
    encoder.SetAttributeQuantization(draco::GeometryAttribute::POSITION, PositionQuantizationBits);
    encoder.SetAttributeQuantization(draco::GeometryAttribute::NORMAL, NormalQuantizationBits);
    draco::EncoderBuffer out;
    if (!encoder.EncodeMeshToBuffer(mesh, &out).ok()) {
        std::fprintf(stderr, "Draco encoding failed\n");
        std::exit(1);
    }
    return Bytes(out.data(), out.size());
}

// JSON of a document with one buffer and the given views, accessors and nodes.
struct Layout
{
    std::string binary;
    std::string views;
    std::string accessors;
    std::string primitive;
    std::string extensions;
};

Layout PlainLayout(const Mesh& mesh)
{
    Layout layout;
    const size_t p = mesh.positions.size() * sizeof(float);
    const size_t i = mesh.indices.size() * sizeof(uint32_t);
    layout.binary = Bytes(mesh.positions.data(), p) + Bytes(mesh.normals.data(), p) + Bytes(mesh.indices.data(), i);
    layout.views = "{\"buffer\":0,\"byteLength\":" + std::to_string(2 * p) + ",\"byteStride\":12,\"target\":34962}," +
        "{\"buffer\":0,\"byteOffset\":" + std::to_string(2 * p) + ",\"byteLength\":" + std::to_string(i) +
        ",\"target\":34963}";
    const std::string v = std::to_string(mesh.Vertices());
    layout.accessors = "{\"bufferView\":0,\"componentType\":5126,\"count\":" + v +
        ",\"type\":\"VEC3\",\"min\":[0,0,-1],\"max\":[1,1,1]}," +
        "{\"bufferView\":0,\"byteOffset\":" + std::to_string(p) + ",\"componentType\":5126,\"count\":" + v +
        ",\"type\":\"VEC3\"}," +
        "{\"bufferView\":1,\"componentType\":5125,\"count\":" + std::to_string(mesh.indices.size()) +
        ",\"type\":\"SCALAR\"}";
    layout.primitive = "{\"attributes\":{\"POSITION\":0,\"NORMAL\":1},\"indices\":2}";
    return layout;
}

Layout DracoLayout(const Mesh& mesh)
{
    uint32_t positionId = 0, normalId = 0;
    Layout layout;
    layout.binary = EncodeDraco(mesh, positionId, normalId);
    layout.views = "{\"buffer\":0,\"byteLength\":" + std::to_string(layout.binary.size()) + "}";
    const std::string v = std::to_string(mesh.Vertices());
    layout.accessors = "{\"componentType\":5126,\"count\":" + v +
        ",\"type\":\"VEC3\",\"min\":[0,0,-1],\"max\":[1,1,1]}," + "{\"componentType\":5126,\"count\":" + v +
        ",\"type\":\"VEC3\"}," + "{\"componentType\":5125,\"count\":" + std::to_string(mesh.indices.size()) +
        ",\"type\":\"SCALAR\"}";
    layout.primitive = "{\"attributes\":{\"POSITION\":0,\"NORMAL\":1},\"indices\":2,\"extensions\":"
                       "{\"KHR_draco_mesh_compression\":{\"bufferView\":0,\"attributes\":{\"POSITION\":" +
        std::to_string(positionId) + ",\"NORMAL\":" + std::to_string(normalId) + "}}}}";
    layout.extensions = ",\"extensionsUsed\":[\"KHR_draco_mesh_compression\"],"
                        "\"extensionsRequired\":[\"KHR_draco_mesh_compression\"]";
    return layout;
}

std::string Json(const Layout& layout, const std::string& bufferUri, const std::string& nodes)
{
    return "{\"asset\":{\"version\":\"2.0\"},\"buffers\":[{\"byteLength\":" + std::to_string(layout.binary.size()) +
        (bufferUri.empty() ? "" : ",\"uri\":\"" + bufferUri + "\"") + "}],\"bufferViews\":[" + layout.views +
        "],\"accessors\":[" + layout.accessors + "],\"meshes\":[{\"primitives\":[" + layout.primitive +
        "]}],\"nodes\":" + nodes + ",\"scenes\":[{\"nodes\":[0]}],\"scene\":0" + layout.extensions + "}";
}

void AppendWord(std::string& bytes, uint32_t value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

std::string Glb(std::string json, std::string binary)
{
    json.resize((json.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4, '\0');
    std::string bytes;
    AppendWord(bytes, GlbMagic);
    AppendWord(bytes, GlbVersion);
    AppendWord(bytes, static_cast<uint32_t>(28 + json.size() + binary.size()));
    AppendWord(bytes, static_cast<uint32_t>(json.size()));
    AppendWord(bytes, JsonChunk);
    bytes += json;
    AppendWord(bytes, static_cast<uint32_t>(binary.size()));
    AppendWord(bytes, BinChunk);
    return bytes + binary;
}

// Writes both containers of a layout; returns their paths.
std::vector<std::filesystem::path> WriteBoth(const std::filesystem::path& folder, const std::string& name,
                                             const Layout& layout, const std::string& nodes)
{
    const auto glb = folder / (name + ".glb");
    TestFile::Write(glb, Glb(Json(layout, "", nodes), layout.binary));
    const auto gltf = folder / (name + ".gltf");
    TestFile::Write(folder / (name + ".bin"), layout.binary);
    TestFile::Write(gltf, Json(layout, name + ".bin", nodes));
    return {glb, gltf};
}

std::string AssemblyNodes()
{
    std::string nodes = "[{\"children\":[";
    for (int i = 1; i <= AssemblyInstances; ++i) {
        nodes += std::to_string(i) + (i < AssemblyInstances ? "," : "");
    }
    nodes += "]}";
    for (int i = 0; i < AssemblyInstances; ++i) {
        nodes += ",{\"mesh\":0,\"translation\":[" + std::to_string(i % 100) + "," + std::to_string(i / 100) + ",0]}";
    }
    return nodes + "]";
}

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The child's work: one file, printed as "read transfer geometry peak-kB start-kB shapes".
int Measure(const char* path)
{
    const long startKb = StatusKilobytes("VmRSS:");
    GLTF_Reader reader;
    auto start = std::chrono::steady_clock::now();
    if (!reader.ReadFile(Base_UTF16String(path))) {
        return 1;
    }
    const double read = Since(start);
    start = std::chrono::steady_clock::now();
    ModelData_Model model;
    if (!reader.Transfer(model)) {
        return 1;
    }
    const double transfer = Since(start);
    ModelG_WriterHelper::PartList parts;
    ModelG_WriterHelper::AccumulateParts(model, ModelData_SceneGraphElementAnyFilter(), parts, true);
    start = std::chrono::steady_clock::now();
    size_t shapes = 0;
    for (const auto& [part, name] : parts) {
        shapes += part.PolyRepresentation(ModelData_PolygonalMask).Get().Size();
    }
    const double geometry = Since(start);
    std::printf("%f %f %f %ld %ld %zu\n", read, transfer, geometry, StatusKilobytes("VmHWM:"), startKb, shapes);
    return 0;
}

// Runs a measuring program on one file in a process of its own, so that the file's
// peak memory is its own; returns what the child printed, or nothing when it failed.
std::string RunChild(const std::string& program, const char* mode, const std::filesystem::path& file)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string pathText = file.string();
    std::vector<char*> arguments = {const_cast<char*>(program.c_str())};
    if (mode) {
        arguments.push_back(const_cast<char*>(mode));
    }
    arguments.push_back(const_cast<char*>(pathText.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char chunk[256];
    ssize_t got = 0;
    while (spawned == 0 && (got = read(pipeEnds[0], chunk, sizeof(chunk))) > 0) {
        output.append(chunk, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    return output;
}

// One file's figures: ours, and the peer's load where it was built in.
struct Row
{
    std::string file;
    std::string model;
    bool draco = false;
    size_t triangles = 0;
    uintmax_t bytes = 0;
    bool ok = false;
    double readMs = 0, transferMs = 0, geometryMs = 0;
    long peakKb = 0, startKb = 0;
    size_t shapes = 0;
    bool peer = false;
    double peerMs = 0;
    long peerPeakKb = 0, peerStartKb = 0;

    double TotalMs() const { return readMs + transferMs + geometryMs; }
    // What the read added to the resident memory of the loaded program.
    double PeakBytes() const { return 1024.0 * double(peakKb - startKb); }
    double PeerPeakBytes() const { return 1024.0 * double(peerPeakKb - peerStartKb); }
};

uintmax_t FileBytes(const std::filesystem::path& file)
{
    uintmax_t size = std::filesystem::file_size(file);
    if (file.extension() == ".gltf") {
        size += std::filesystem::file_size(std::filesystem::path(file).replace_extension(".bin"));
    }
    return size;
}

Row MeasureFile(const std::filesystem::path& file, const std::string& model, bool draco, size_t triangles)
{
    Row row;
    row.file = file.filename().string();
    row.model = model;
    row.draco = draco;
    row.triangles = triangles;
    row.bytes = FileBytes(file);
    const std::string ours = RunChild(std::filesystem::read_symlink("/proc/self/exe").string(), "--measure", file);
    row.ok = std::sscanf(ours.c_str(), "%lf %lf %lf %ld %ld %zu", &row.readMs, &row.transferMs, &row.geometryMs,
                         &row.peakKb, &row.startKb, &row.shapes) == 6;
#ifdef ORBEL_BENCH_TINYGLTF_LOAD
    // The installed tinygltf has no Draco decoder, so it only loads the plain files.
    const std::string peer = draco ? std::string() : RunChild(ORBEL_BENCH_TINYGLTF_LOAD, nullptr, file);
    row.peer = std::sscanf(peer.c_str(), "%lf %ld %ld", &row.peerMs, &row.peerPeakKb, &row.peerStartKb) == 3;
#endif
    return row;
}

void PrintHeading()
{
    std::printf("%-28s %9s %8s %9s %9s %9s %9s %7s %8s %6s %8s %9s %7s\n", "file", "triangles", "MB", "read ms",
                "transfer", "geometry", "total ms", "trans%", "peak MB", "peak/f", "ns/tri", "tiny ms", "x tiny");
}

void PrintRow(const Row& row)
{
    if (!row.ok) {
        std::printf("%-28s failed\n", row.file.c_str());
        return;
    }
    const double total = row.TotalMs();
    std::printf("%-28s %9zu %8.1f %9.1f %9.2f %9.1f %9.1f %6.2f%% %8.1f %6.2f %8.1f", row.file.c_str(), row.triangles,
                row.bytes / 1048576.0, row.readMs, row.transferMs, row.geometryMs, total,
                100.0 * row.transferMs / total, row.PeakBytes() / 1048576.0, row.PeakBytes() / double(row.bytes),
                1e6 * total / double(row.triangles));
    if (row.peer) {
        std::printf(" %9.1f %7.2f", row.peerMs, total / row.peerMs);
    }
    std::printf("\n");
}

// One JSON object with every row, for scripts that make reports.
void PrintJson(const std::vector<Row>& rows)
{
    std::printf("{\"benchmark\":\"import\",\"rows\":[");
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        std::printf("%s\n{\"file\":\"%s\",\"model\":\"%s\",\"container\":\"%s\",\"draco\":%s,\"triangles\":%zu,"
                    "\"bytes\":%ju,\"ok\":%s,\"read_ms\":%f,\"transfer_ms\":%f,\"geometry_ms\":%f,"
                    "\"peak_kb\":%ld,\"start_kb\":%ld,\"shapes\":%zu",
                    i ? "," : "", r.file.c_str(), r.model.c_str(),
                    std::filesystem::path(r.file).extension() == ".glb" ? "glb" : "gltf", r.draco ? "true" : "false",
                    r.triangles, r.bytes, r.ok ? "true" : "false", r.readMs, r.transferMs, r.geometryMs, r.peakKb,
                    r.startKb, r.shapes);
        if (r.peer) {
            std::printf(",\"tinygltf\":{\"load_ms\":%f,\"peak_kb\":%ld,\"start_kb\":%ld}", r.peerMs, r.peerPeakKb,
                        r.peerStartKb);
        }
        std::printf("}");
    }
    std::printf("\n]}\n");
}

}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) {
        return Measure(argv[2]);
    }
    const bool json = argc == 2 && std::strcmp(argv[1], "--json") == 0;
    if (argc > 1 && !json) {
        std::fprintf(stderr, "usage: %s [--json]\n", argv[0]);
        return 2;
    }
    std::vector<size_t> sizes = {10000, 100000};
    if (std::getenv("ORBEL_BENCH_LARGE")) {
        sizes.insert(sizes.end(), {1000000, 5000000});
    }
    const TestTempDir temporary;
    const std::filesystem::path& folder = temporary.Path();
    std::vector<Row> rows;
    const auto measure = [&](const std::vector<std::filesystem::path>& files, const std::string& model, bool draco,
                             size_t triangles) {
        for (const auto& file : files) {
            rows.push_back(MeasureFile(file, model, draco, triangles));
            if (!json) {
                PrintRow(rows.back());
                std::fflush(stdout);
            }
        }
    };
    if (!json) {
        PrintHeading();
    }
    for (const size_t requested : sizes) {
        const Mesh mesh(requested);
        const std::string name = "mesh" + std::to_string(requested);
        measure(WriteBoth(folder, name, PlainLayout(mesh), "[{\"mesh\":0}]"), name, false, mesh.Triangles());
        measure(WriteBoth(folder, name + "_draco", DracoLayout(mesh), "[{\"mesh\":0}]"), name, true, mesh.Triangles());
    }
    const Mesh box(12);
    const std::string assembly = "assembly" + std::to_string(AssemblyInstances);
    measure(WriteBoth(folder, assembly, PlainLayout(box), AssemblyNodes()), assembly, false,
            box.Triangles() * AssemblyInstances);
    if (json) {
        PrintJson(rows);
    }
    return 0;
}
