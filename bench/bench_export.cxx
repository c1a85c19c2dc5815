// Write speed and memory of GLTF_Writer on generated models: one large mesh,
// an assembly of 10 000 instances and a B-Rep assembly meshed on export, as
// .glb and .gltf, with and without Draco; beside them Draco's own encoder on
// the same mesh and a plain copy of a file of the output's size.
// ORBEL_BENCH_LARGE=1 adds the meshes of 10^6 and 5*10^6 triangles.
#include "BenchWavyGrid.hxx"
#include "ProcessStatus.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Writer.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include <benchmark/benchmark.h>
#include <draco/compression/encode.h>
#include <draco/mesh/mesh.h>

#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace orbel;

namespace {

const double MiB = 1024.0 * 1024.0;
const double MillimetresPerMetre = 1000.0;

// The benchmarks' wavy grid in model units: a metre square, in millimetres.
struct Grid
{
    explicit Grid(int64_t triangles)
    {
        const BenchWavyGrid grid(static_cast<size_t>(triangles));
        for (size_t v = 0; v < grid.Vertices(); ++v) {
            const float* position = &grid.positions[3 * v];
            const float* normal = &grid.normals[3 * v];
            points.emplace_back(MillimetresPerMetre * position[0], MillimetresPerMetre * position[1],
                                MillimetresPerMetre * position[2]);
            normals.emplace_back(normal[0], normal[1], normal[2]);
        }
        indices.assign(grid.indices.begin(), grid.indices.end());
    }

    ModelData_IndexedTriangleSet TriangleSet() const
    {
        ModelData_IndexedTriangleSet set;
        set.AddCoordinates(points.data(), static_cast<int>(points.size()), indices.data(),
                           static_cast<int>(indices.size()));
        set.AddNormals(normals.data(), static_cast<int>(normals.size()), indices.data(),
                       static_cast<int>(indices.size()));
        return set;
    }

    std::vector<ModelData_Point> points;
    std::vector<internal::ModelData_BaseVector<float>> normals;
    std::vector<int> indices;
};

ModelData_Part PolyPart(const char* name, const ModelData_IndexedTriangleSet& set)
{
    ModelData_Part part{Base_UTF16String(name)};
    ModelData_PolyRepresentation representation;
    representation.Add(set);
    part.AddRepresentation(representation);
    return part;
}

ModelData_Model MeshModel(int64_t triangles)
{
    ModelData_Model model;
    model.AddRoot(PolyPart("grid", Grid(triangles).TriangleSet()));
    return model;
}

ModelData_Model InstancedModel(int instances)
{
    const ModelData_Part part = PolyPart("cell", Grid(12).TriangleSet());
    ModelData_Assembly assembly{Base_UTF16String("field")};
    const int side = static_cast<int>(std::sqrt(instances));
    for (int i = 0; i < instances; ++i) {
        ModelData_Transformation placement;
        placement.SetTranslationPart(ModelData_Vector((i % side) * 1200.0, (i / side) * 1200.0, 0.0));
        assembly.AddInstance(part, placement);
    }
    ModelData_Model model;
    model.AddRoot(assembly);
    return model;
}

ModelData_Model BRepModel()
{
    ModelData_Assembly assembly{Base_UTF16String("machine")};
    for (int i = 0; i < 20; ++i) {
        ModelData_Part part{Base_UTF16String("solid")};
        const double size = 10.0 + i;
        part.AddRepresentation(ModelData_BRepRepresentation(i % 2 ? BRepPrimAPI_MakeCylinder(size, 4 * size).Shape()
                                                                  : BRepPrimAPI_MakeSphere(size).Shape()));
        for (int k = 0; k < 5; ++k) {
            ModelData_Transformation placement;
            placement.SetTranslationPart(ModelData_Vector(i * 100.0, k * 100.0, 0.0));
            assembly.AddInstance(part, placement);
        }
    }
    ModelData_Model model;
    model.AddRoot(assembly);
    return model;
}

const std::filesystem::path& OutputFolder()
{
    static const TestTempDir folder;
    return folder.Path();
}

double MemoryMiB(const char* field)
{
    return StatusKilobytes(field) / 1024.0;
}

// Gives freed memory back to the system, so that the next write's memory shows
// in the resident size, and lets VmHWM restart from there.
void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

uintmax_t OutputBytes(const std::filesystem::path& target)
{
    uintmax_t bytes = std::filesystem::file_size(target);
    const auto buffer = std::filesystem::path(target).replace_extension(".bin");
    if (target.extension() == ".gltf" && std::filesystem::exists(buffer)) {
        bytes += std::filesystem::file_size(buffer);
    }
    return bytes;
}

// Times WriteFile of the model that makeModel gives; a new one before every
// write when fresh, so that the write does all the preparation again.
void RunWrite(benchmark::State& state, const std::function<ModelData_Model()>& makeModel, bool fresh,
              const std::string& name, bool draco)
{
    const auto target = OutputFolder() / name;
    GLTF_Writer writer;
    writer.Parameters().UseDracoCompression() = draco;
    if (!writer.Transfer(makeModel())) {
        state.SkipWithError("empty model");
        return;
    }
    double peak = 0.0;
    double before = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh) {
            writer.Transfer(makeModel());
        }
        ResetPeakMemory();
        before = MemoryMiB("VmRSS:");
        state.ResumeTiming();
        if (!writer.WriteFile(Base_UTF16String(target.string().c_str()))) {
            state.SkipWithError("write failed");
            return;
        }
        state.PauseTiming();
        peak = std::max(peak, MemoryMiB("VmHWM:") - before);
        state.ResumeTiming();
    }
    const auto bytes = OutputBytes(target);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["outMiB"] = bytes / MiB;
    state.counters["peakMiB"] = peak;
    state.counters["peak/out"] = peak / (bytes / MiB);
}

const char* Extension(int64_t glb)
{
    return glb ? ".glb" : ".gltf";
}

void BM_WriteMesh(benchmark::State& state)
{
    static std::map<int64_t, ModelData_Model> models;
    auto& model = models.try_emplace(state.range(0), MeshModel(state.range(0))).first->second;
    RunWrite(
        state, [&model] { return model; }, false, "mesh-" + std::to_string(state.range(0)) + Extension(state.range(1)),
        state.range(2));
}

void BM_WriteInstances(benchmark::State& state)
{
    static const ModelData_Model model = InstancedModel(10000);
    RunWrite(
        state, [] { return model; }, false, std::string("instances") + Extension(state.range(0)), state.range(1));
}

void BM_WriteBRepAssembly(benchmark::State& state)
{
    // A new model for every write, so that each write meshes the solids.
    RunWrite(state, BRepModel, true, std::string("brep") + Extension(state.range(0)), state.range(1));
}

// Draco's own encoder on the same grid at the same settings, optionally with the
// two de-duplications the writer runs before encoding.
void BM_DracoEncoder(benchmark::State& state)
{
    const Grid grid(state.range(0));
    const bool deduplicate = state.range(1) != 0;
    for (auto _ : state) {
        draco::Mesh mesh;
        const size_t triangles = grid.indices.size() / 3;
        for (size_t t = 0; t < triangles; ++t) {
            mesh.SetFace(draco::FaceIndex(static_cast<uint32_t>(t)),
                         {draco::PointIndex(grid.indices[3 * t]), draco::PointIndex(grid.indices[3 * t + 1]),
                          draco::PointIndex(grid.indices[3 * t + 2])});
        }
        draco::PointAttribute position;
        position.Init(draco::GeometryAttribute::POSITION, 3, draco::DT_FLOAT32, false, 0);
        draco::PointAttribute normal;
        normal.Init(draco::GeometryAttribute::NORMAL, 3, draco::DT_FLOAT32, false, 0);
        auto* positions = mesh.attribute(mesh.AddAttribute(position, true, static_cast<uint32_t>(grid.points.size())));
        auto* normals = mesh.attribute(mesh.AddAttribute(normal, true, static_cast<uint32_t>(grid.points.size())));
        for (size_t i = 0; i < grid.points.size(); ++i) {
            const float p[] = {static_cast<float>(grid.points[i].X() / 1000.0),
                               static_cast<float>(grid.points[i].Y() / 1000.0),
                               static_cast<float>(grid.points[i].Z() / 1000.0)};
            const float v[] = {grid.normals[i].X(), grid.normals[i].Y(), grid.normals[i].Z()};
            positions->SetAttributeValue(draco::AttributeValueIndex(static_cast<uint32_t>(i)), p);
            normals->SetAttributeValue(draco::AttributeValueIndex(static_cast<uint32_t>(i)), v);
        }
        mesh.set_num_points(static_cast<uint32_t>(grid.points.size()));
        if (deduplicate) {
            mesh.DeduplicateAttributeValues();
            mesh.DeduplicatePointIds();
        }
        draco::Encoder encoder;
        encoder.SetTrackEncodedProperties(true);
        encoder.SetSpeedOptions(0, 0);
        draco::EncoderBuffer buffer;
        if (!encoder.EncodeMeshToBuffer(mesh, &buffer).ok()) {
            state.SkipWithError("Draco could not encode the grid");
            return;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

// A plain copy of the file that the plain .glb write of the same mesh made.
void BM_CopyOutput(benchmark::State& state)
{
    const auto source = OutputFolder() / ("mesh-" + std::to_string(state.range(0)) + ".glb");
    const auto copy = OutputFolder() / "copy.glb";
    {
        GLTF_Writer writer;
        writer.Parameters().UseDracoCompression() = false;
        writer.Transfer(MeshModel(state.range(0)));
        writer.WriteFile(Base_UTF16String(source.string().c_str()));
    }
    const std::string command = "cp '" + source.string() + "' '" + copy.string() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cp failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(source)));
}

std::vector<int64_t> MeshSizes()
{
    std::vector<int64_t> sizes = {10000, 100000};
    if (std::getenv("ORBEL_BENCH_LARGE")) {
        sizes.insert(sizes.end(), {1000000, 5000000});
    }
    return sizes;
}

void MeshArguments(benchmark::internal::Benchmark* b)
{
    for (const int64_t size : MeshSizes()) {
        for (const int64_t glb : {1, 0}) {
            for (const int64_t draco : {0, 1}) {
                b->Args({size, glb, draco});
            }
        }
    }
}

void SizeArguments(benchmark::internal::Benchmark* b)
{
    for (const int64_t size : MeshSizes()) {
        b->Arg(size);
    }
}

void DracoArguments(benchmark::internal::Benchmark* b)
{
    for (const int64_t size : MeshSizes()) {
        for (const int64_t deduplicate : {0, 1}) {
            b->Args({size, deduplicate});
        }
    }
}

void FormatArguments(benchmark::internal::Benchmark* b)
{
    for (const int64_t glb : {1, 0}) {
        for (const int64_t draco : {0, 1}) {
            b->Args({glb, draco});
        }
    }
}

}

BENCHMARK(BM_WriteMesh)
    ->Apply(MeshArguments)
    ->ArgNames({"triangles", "glb", "draco"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DracoEncoder)
    ->Apply(DracoArguments)
    ->ArgNames({"triangles", "dedup"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CopyOutput)->Apply(SizeArguments)->ArgName("triangles")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteInstances)
    ->Apply(FormatArguments)
    ->ArgNames({"glb", "draco"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WriteBRepAssembly)
    ->Apply(FormatArguments)
    ->ArgNames({"glb", "draco"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
