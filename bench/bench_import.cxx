// Import speed and memory: generates single-primitive meshes, a CAD-like model (one
// mesh whose primitives are a solid's faces) and instance assemblies, writes them as
// .glb and .gltf + .bin, plain and Draco-compressed, and measures ReadFile, Transfer
// and the geometry of every part (asked for concurrently, as the tools do), each
// file in a fresh process so that its peak memory is its own; peak memory is counted
// above the resident size of the loaded program. Beside ours, the peers in the same
// run: tinygltf's load of the plain files where it was found at build time, and
// Draco's own decoder on the meshes of the Draco files. ORBEL_BENCH_LARGE=1 adds the
// 10^6 and 5*10^6 triangle meshes, the CAD-like model at 5*10^6 triangles instead of
// 10^5 and the assembly of 10^6 instances; --json prints every figure as one JSON
// object instead of the table.

#include "BenchGridNodes.hxx"
#include "BenchSizes.hxx"
#include "BenchWavyGrid.hxx"
#include "ProcessStatus.hxx"
#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Reader.hxx>

#include <gltfkit/Accessor.hxx>
#include <gltfkit/AttributeSemantics.hxx>
#include <gltfkit/BufferView.hxx>
#include <gltfkit/DracoMeshCompression.hxx>
#include <gltfkit/GLBLayout.hxx>

#include <Base_Parallel.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelG_WriterHelper.hxx>

#include <draco/compression/decode.h>
#include <draco/compression/encode.h>
#include <draco/mesh/mesh.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace orbel;
namespace kit = Microsoft::glTF;
using kit::KHR::MeshPrimitives::DracoMeshCompression;

constexpr int DracoSpeed = 0;
constexpr int PositionQuantizationBits = 14;
constexpr int NormalQuantizationBits = 10;
// Each file is read this many times and the fastest run counts, as the one least
// disturbed by other work on the machine.
constexpr int Runs = 3;
constexpr const char* SingleNode = "[{\"mesh\":0}]";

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

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

size_t Triangles(const std::vector<Mesh>& meshes)
{
    size_t triangles = 0;
    for (const Mesh& mesh : meshes) {
        triangles += mesh.Triangles();
    }
    return triangles;
}

// Appends an element to the text of a JSON list.
void Append(std::string& list, const std::string& element)
{
    list += (list.empty() ? "" : ",") + element;
}

// Enough digits that the value reads back as the same float.
std::string Vec3(const float* values)
{
    char text[3 * 20 + 8];
    std::snprintf(text, sizeof(text), "[%.9g,%.9g,%.9g]", values[0], values[1], values[2]);
    return text;
}

template <typename Code>
std::string Number(Code code)
{
    return std::to_string(static_cast<uint32_t>(code));
}

// A JSON string.
std::string Quoted(const char* text)
{
    return std::string("\"") + text + "\"";
}

// The members of a POSITION accessor with its bounds, which the format requires.
std::string PositionMembers(const Mesh& mesh)
{
    float low[] = {INFINITY, INFINITY, INFINITY};
    float high[] = {-INFINITY, -INFINITY, -INFINITY};
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        low[v % 3] = std::min(low[v % 3], mesh.positions[v]);
        high[v % 3] = std::max(high[v % 3], mesh.positions[v]);
    }
    return "\"componentType\":" + Number(kit::ComponentType::Float) + ",\"count\":" + std::to_string(mesh.Vertices()) +
        ",\"type\":\"VEC3\",\"min\":" + Vec3(low) + ",\"max\":" + Vec3(high);
}

std::string NormalMembers(const Mesh& mesh)
{
    return "\"componentType\":" + Number(kit::ComponentType::Float) + ",\"count\":" + std::to_string(mesh.Vertices()) +
        ",\"type\":\"VEC3\"";
}

std::string IndexMembers(const Mesh& mesh)
{
    return "\"componentType\":" + Number(kit::ComponentType::UnsignedInt) +
        ",\"count\":" + std::to_string(mesh.indices.size()) + ",\"type\":\"SCALAR\"";
}

// The primitive of the k-th mesh, whose accessors are the k-th three.
std::string Primitive(size_t k, const std::string& extensions)
{
    return "{\"attributes\":{" + Quoted(kit::AttributeSemantics::Position) + ":" + std::to_string(3 * k) + "," +
        Quoted(kit::AttributeSemantics::Normal) + ":" + std::to_string(3 * k + 1) +
        "},\"indices\":" + std::to_string(3 * k + 2) + extensions + "}";
}

// JSON of a document with one buffer and one mesh of the given primitives.
struct Layout
{
    std::string binary;
    std::string views;
    std::string accessors;
    std::string primitives;
    std::string extensions;
    // Offset and length of each Draco-compressed primitive in the binary.
    std::vector<std::pair<size_t, size_t>> dracoMeshes;
};

Layout PlainLayout(const std::vector<Mesh>& meshes)
{
    Layout layout;
    for (size_t k = 0; k < meshes.size(); ++k) {
        const Mesh& mesh = meshes[k];
        const size_t p = mesh.positions.size() * sizeof(float);
        const size_t i = mesh.indices.size() * sizeof(uint32_t);
        const size_t offset = layout.binary.size();
        layout.binary +=
            Bytes(mesh.positions.data(), p) + Bytes(mesh.normals.data(), p) + Bytes(mesh.indices.data(), i);
        Append(layout.views,
               "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) + ",\"byteLength\":" + std::to_string(2 * p) +
                   ",\"byteStride\":" + std::to_string(3 * sizeof(float)) +
                   ",\"target\":" + Number(kit::BufferViewTarget::ArrayBuffer) + "}");
        Append(layout.views,
               "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset + 2 * p) + ",\"byteLength\":" +
                   std::to_string(i) + ",\"target\":" + Number(kit::BufferViewTarget::ElementArrayBuffer) + "}");
        const std::string vertexView = "{\"bufferView\":" + std::to_string(2 * k) + ",";
        Append(layout.accessors, vertexView + PositionMembers(mesh) + "}");
        Append(layout.accessors, vertexView + "\"byteOffset\":" + std::to_string(p) + "," + NormalMembers(mesh) + "}");
        Append(layout.accessors, "{\"bufferView\":" + std::to_string(2 * k + 1) + "," + IndexMembers(mesh) + "}");
        Append(layout.primitives, Primitive(k, ""));
    }
    return layout;
}

Layout DracoLayout(const std::vector<Mesh>& meshes)
{
    Layout layout;
    for (size_t k = 0; k < meshes.size(); ++k) {
        const Mesh& mesh = meshes[k];
        uint32_t positionId = 0, normalId = 0;
        const std::string encoded = EncodeDraco(mesh, positionId, normalId);
        layout.dracoMeshes.emplace_back(layout.binary.size(), encoded.size());
        Append(layout.views,
               "{\"buffer\":0,\"byteOffset\":" + std::to_string(layout.binary.size()) +
                   ",\"byteLength\":" + std::to_string(encoded.size()) + "}");
        layout.binary += encoded;
        Append(layout.accessors, "{" + PositionMembers(mesh) + "}");
        Append(layout.accessors, "{" + NormalMembers(mesh) + "}");
        Append(layout.accessors, "{" + IndexMembers(mesh) + "}");
        Append(layout.primitives,
               Primitive(k,
                         ",\"extensions\":{" + Quoted(DracoMeshCompression::Name) +
                             ":{\"bufferView\":" + std::to_string(k) + ",\"attributes\":{" +
                             Quoted(kit::AttributeSemantics::Position) + ":" + std::to_string(positionId) + "," +
                             Quoted(kit::AttributeSemantics::Normal) + ":" + std::to_string(normalId) + "}}}"));
    }
    layout.extensions = ",\"extensionsUsed\":[" + Quoted(DracoMeshCompression::Name) + "],\"extensionsRequired\":[" +
        Quoted(DracoMeshCompression::Name) + "]";
    return layout;
}

// Draco's own decoder on the layout's meshes, one after the other in one thread;
// the time in ms.
double DecodeDraco(const Layout& layout)
{
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [offset, length] : layout.dracoMeshes) {
        draco::DecoderBuffer buffer;
        buffer.Init(layout.binary.data() + offset, length);
        if (!draco::Decoder().DecodeMeshFromBuffer(&buffer).ok()) {
            std::fprintf(stderr, "Draco decoding failed\n");
            std::exit(1);
        }
    }
    return Since(start);
}

std::string Json(const Layout& layout, const std::string& bufferUri, const std::string& nodes)
{
    return "{\"asset\":{\"version\":\"2.0\"},\"buffers\":[{\"byteLength\":" + std::to_string(layout.binary.size()) +
        (bufferUri.empty() ? "" : ",\"uri\":\"" + bufferUri + "\"") + "}],\"bufferViews\":[" + layout.views +
        "],\"accessors\":[" + layout.accessors + "],\"meshes\":[{\"primitives\":[" + layout.primitives +
        "]}],\"nodes\":" + nodes + ",\"scenes\":[{\"nodes\":[0]}],\"scene\":0" + layout.extensions + "}";
}

std::filesystem::path WriteGlb(const std::filesystem::path& folder, const std::string& name, const Layout& layout,
                               const std::string& nodes)
{
    const auto glb = folder / (name + ".glb");
    TestFile::Write(glb, Microsoft::glTF::GLBLayout::Assemble(Json(layout, "", nodes), layout.binary));
    return glb;
}

// A .gltf with its buffer in a .bin beside it.
std::filesystem::path WriteGltf(const std::filesystem::path& folder, const std::string& name, const Layout& layout,
                                const std::string& nodes)
{
    const auto gltf = folder / (name + ".gltf");
    TestFile::Write(folder / (name + ".bin"), layout.binary);
    TestFile::Write(gltf, Json(layout, name + ".bin", nodes));
    return gltf;
}

std::vector<std::filesystem::path> WriteBoth(const std::filesystem::path& folder, const std::string& name,
                                             const Layout& layout, const std::string& nodes)
{
    return {WriteGlb(folder, name, layout, nodes), WriteGltf(folder, name, layout, nodes)};
}

// A root node whose children place the mesh side by side.
std::string AssemblyNodes(int instances)
{
    constexpr size_t PerRow = 100;
    return BenchGridNodes(static_cast<size_t>(instances), PerRow);
}

// Asks for every distinct part's geometry, the parts concurrently as the tools do;
// returns the number of shapes.
size_t AskGeometry(const ModelData_Model& model)
{
    ModelG_WriterHelper::PartList parts;
    ModelG_WriterHelper::AccumulateParts(model, ModelData_SceneGraphElementAnyFilter(), parts, true);
    std::vector<size_t> shapes(parts.size());
    Base_Parallel::For(parts.size(), [&](size_t i) {
        shapes[i] = parts[i].first.PolyRepresentation(ModelData_PolygonalMask).Get().Size();
    });
    return std::accumulate(shapes.begin(), shapes.end(), size_t(0));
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
    start = std::chrono::steady_clock::now();
    const size_t shapes = AskGeometry(model);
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

// What a benchmark file holds, as the report needs it.
struct Subject
{
    std::string model;
    bool draco = false;
    size_t triangles = 0;
    size_t nodes = 0;
    // Draco's own decoder on the file's meshes in ms, 0 for a plain file.
    double dracoDecoderMs = 0;
};

// One file's figures: ours, and the peer's load where it was built in.
struct Row
{
    std::string file;
    Subject subject;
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
};

uintmax_t FileBytes(const std::filesystem::path& file)
{
    uintmax_t size = std::filesystem::file_size(file);
    if (file.extension() == ".gltf") {
        size += std::filesystem::file_size(std::filesystem::path(file).replace_extension(".bin"));
    }
    return size;
}

// Our import of the file, the fastest of its runs.
void MeasureOurs(const std::filesystem::path& file, Row& row)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int run = 0; run < Runs; ++run) {
        Row measured = row;
        const std::string output = RunChild(self, "--measure", file);
        measured.ok = std::sscanf(output.c_str(), "%lf %lf %lf %ld %ld %zu", &measured.readMs, &measured.transferMs,
                                  &measured.geometryMs, &measured.peakKb, &measured.startKb, &measured.shapes) == 6;
        if (!measured.ok) {
            row.ok = false;
            return;
        }
        if (run == 0 || measured.TotalMs() < row.TotalMs()) {
            row = measured;
        }
    }
}

// tinygltf's load of a plain file, the fastest of its runs. The installed tinygltf
// has no Draco decoder.
void MeasurePeer([[maybe_unused]] const std::filesystem::path& file, [[maybe_unused]] Row& row)
{
#ifdef ORBEL_BENCH_TINYGLTF_LOAD
    for (int run = 0; run < Runs && !row.subject.draco; ++run) {
        double ms = 0;
        long peakKb = 0, startKb = 0;
        const std::string output = RunChild(ORBEL_BENCH_TINYGLTF_LOAD, nullptr, file);
        if (std::sscanf(output.c_str(), "%lf %ld %ld", &ms, &peakKb, &startKb) != 3) {
            row.peer = false;
            return;
        }
        if (!row.peer || ms < row.peerMs) {
            row.peer = true;
            row.peerMs = ms;
            row.peerPeakKb = peakKb;
            row.peerStartKb = startKb;
        }
    }
#endif
}

Row MeasureFile(const std::filesystem::path& file, const Subject& subject)
{
    Row row;
    row.file = file.filename().string();
    row.subject = subject;
    row.bytes = FileBytes(file);
    MeasureOurs(file, row);
    MeasurePeer(file, row);
    return row;
}

void PrintHeading()
{
    std::printf("%-28s %9s %8s %9s %9s %9s %9s %7s %8s %6s %8s %9s %7s %9s %7s\n", "file", "triangles", "MB", "read ms",
                "transfer", "geometry", "total ms", "trans%", "peak MB", "peak/f", "ns/tri", "tiny ms", "x tiny",
                "draco ms", "x draco");
}

void PrintRow(const Row& row)
{
    if (!row.ok) {
        std::printf("%-28s failed\n", row.file.c_str());
        return;
    }
    const double total = row.TotalMs();
    std::printf("%-28s %9zu %8.1f %9.1f %9.2f %9.1f %9.1f %6.2f%% %8.1f %6.2f %8.1f", row.file.c_str(),
                row.subject.triangles, row.bytes / 1048576.0, row.readMs, row.transferMs, row.geometryMs, total,
                100.0 * row.transferMs / total, row.PeakBytes() / 1048576.0, row.PeakBytes() / double(row.bytes),
                1e6 * total / double(row.subject.triangles));
    if (row.peer) {
        std::printf(" %9.1f %7.2f", row.peerMs, total / row.peerMs);
    }
    if (row.subject.dracoDecoderMs > 0) {
        std::printf(" %9s %7s %9.1f %7.2f", "", "", row.subject.dracoDecoderMs, total / row.subject.dracoDecoderMs);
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
                    "\"nodes\":%zu,\"bytes\":%ju,\"ok\":%s,\"read_ms\":%f,\"transfer_ms\":%f,\"geometry_ms\":%f,"
                    "\"peak_kb\":%ld,\"start_kb\":%ld,\"shapes\":%zu",
                    i ? "," : "", r.file.c_str(), r.subject.model.c_str(),
                    std::filesystem::path(r.file).extension() == ".glb" ? "glb" : "gltf",
                    r.subject.draco ? "true" : "false", r.subject.triangles, r.subject.nodes, r.bytes,
                    r.ok ? "true" : "false", r.readMs, r.transferMs, r.geometryMs, r.peakKb, r.startKb, r.shapes);
        if (r.peer) {
            std::printf(",\"tinygltf\":{\"load_ms\":%f,\"peak_kb\":%ld,\"start_kb\":%ld}", r.peerMs, r.peerPeakKb,
                        r.peerStartKb);
        }
        if (r.subject.dracoDecoderMs > 0) {
            std::printf(",\"draco_decoder\":{\"decode_ms\":%f}", r.subject.dracoDecoderMs);
        }
        std::printf("}");
    }
    std::printf("\n]}\n");
}

// The files of one run of the benchmark, written into a folder and measured.
class Bench
{
public:
    explicit Bench(bool json)
        : myJson(json)
    {
        if (!myJson) {
            PrintHeading();
        }
    }

    const std::vector<Row>& Rows() const { return myRows; }

    // A model of the given primitives in one mesh, as .glb and .gltf, plain and with
    // Draco (the Draco .gltf left out where onlyGlbDraco).
    void Meshes(const std::string& model, const std::vector<Mesh>& meshes, bool onlyGlbDraco)
    {
        Subject subject{model, false, Triangles(meshes), 1, 0};
        const Layout plain = PlainLayout(meshes);
        Measure(WriteBoth(myFolder.Path(), model, plain, SingleNode), subject);
        const Layout draco = DracoLayout(meshes);
        subject.draco = true;
        subject.dracoDecoderMs = FastestDracoDecoding(draco);
        const std::string name = model + "_draco";
        Measure(onlyGlbDraco ? std::vector{WriteGlb(myFolder.Path(), name, draco, SingleNode)}
                             : WriteBoth(myFolder.Path(), name, draco, SingleNode),
                subject);
    }

    // Instances of one small mesh under one root node, as .glb and .gltf.
    void Assembly(int instances)
    {
        const Mesh cell(BenchSizes::AssemblyCellTriangles);
        const std::string model = "assembly" + std::to_string(instances);
        const Subject subject{model, false, cell.Triangles() * size_t(instances), size_t(instances) + 1, 0};
        Measure(WriteBoth(myFolder.Path(), model, PlainLayout({cell}), AssemblyNodes(instances)), subject);
    }

private:
    static double FastestDracoDecoding(const Layout& layout)
    {
        double fastest = DecodeDraco(layout);
        for (int run = 1; run < Runs; ++run) {
            fastest = std::min(fastest, DecodeDraco(layout));
        }
        return fastest;
    }

    void Measure(const std::vector<std::filesystem::path>& files, const Subject& subject)
    {
        for (const auto& file : files) {
            myRows.push_back(MeasureFile(file, subject));
            if (!myJson) {
                PrintRow(myRows.back());
                std::fflush(stdout);
            }
        }
    }

    TestTempDir myFolder;
    bool myJson;
    std::vector<Row> myRows;
};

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
    Bench bench(json);
    for (const size_t triangles : BenchSizes::MeshTriangles()) {
        bench.Meshes("mesh" + std::to_string(triangles), {Mesh(triangles)}, false);
    }
    const size_t cadTriangles = BenchSizes::CadTriangles();
    bench.Meshes("cad" + std::to_string(cadTriangles), Mesh::Faces(cadTriangles, BenchSizes::CadFaces), true);
    for (const size_t instances : BenchSizes::Assemblies()) {
        bench.Assembly(static_cast<int>(instances));
    }
    if (json) {
        PrintJson(bench.Rows());
    }
    return 0;
}
