// Write speed and memory of GLTF_Writer on generated models: one large mesh, a
// CAD-like model (one part whose triangle sets are a solid's faces), an assembly of
// 10 000 instances and a B-Rep assembly meshed on export, as .glb and .gltf, with
// and without Draco; beside them Draco's own encoder on the same sets one after the
// other and a plain copy of a file of the output's size. ORBEL_BENCH_LARGE=1 adds
// the meshes of 10^6 and 5*10^6 triangles, the CAD-like model at 5*10^6 triangles
// instead of 10^5 and the assembly of 10^6 instances.
#include "BenchSizes.hxx"
#include "BenchWavyGrid.hxx"
#include "ProcessStatus.hxx"
#include "TestPolyPart.hxx"
#include "TestTempDir.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFModelWG_ITSConverter.hxx"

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
const int LargeRepetitions = 3;
const double LengthDivisor = internal::GLTFBase_Constants::LengthFactor;

// The benchmarks' wavy grid in model units: a metre square, in millimetres.
struct Grid
{
    explicit Grid(int64_t triangles)
        : Grid(BenchWavyGrid(static_cast<size_t>(triangles)))
    { }

    explicit Grid(const BenchWavyGrid& grid)
    {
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

// The wavy grids of a mesh of the given number of triangles in as many faces.
std::vector<Grid> Faces(int64_t triangles, int64_t faces)
{
    std::vector<Grid> grids;
    for (const BenchWavyGrid& face : BenchWavyGrid::Faces(static_cast<size_t>(triangles), static_cast<size_t>(faces))) {
        grids.emplace_back(face);
    }
    return grids;
}

// One part of one triangle set per face.
ModelData_Model MeshModel(int64_t triangles, int64_t faces)
{
    std::vector<ModelData_PolyVertexSet> sets;
    for (const Grid& grid : Faces(triangles, faces)) {
        sets.push_back(grid.TriangleSet());
    }
    ModelData_Model model;
    model.AddRoot(TestPolyPart("grid", sets));
    return model;
}

ModelData_Model InstancedModel(int instances)
{
    const ModelData_Part part = TestPolyPart("cell", {Grid(BenchSizes::AssemblyCellTriangles).TriangleSet()});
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

// A mesh of range(0) triangles in range(1) sets, as .glb where range(2), with Draco
// where range(3).
void BM_WriteMesh(benchmark::State& state)
{
    static std::map<std::pair<int64_t, int64_t>, ModelData_Model> models;
    const auto key = std::make_pair(state.range(0), state.range(1));
    auto& model = models.try_emplace(key, MeshModel(key.first, key.second)).first->second;
    RunWrite(
        state, [&model] { return model; }, false,
        "mesh-" + std::to_string(key.first) + "-" + std::to_string(key.second) + Extension(state.range(2)),
        state.range(3));
}

void BM_WriteInstances(benchmark::State& state)
{
    static std::map<int64_t, ModelData_Model> models;
    auto& model = models.try_emplace(state.range(0), InstancedModel(static_cast<int>(state.range(0)))).first->second;
    RunWrite(
        state, [&model] { return model; }, false,
        "instances-" + std::to_string(state.range(0)) + Extension(state.range(1)), state.range(2));
}

void BM_WriteBRepAssembly(benchmark::State& state)
{
    // A new model for every write, so that each write meshes the solids.
    RunWrite(state, BRepModel, true, std::string("brep") + Extension(state.range(0)), state.range(1));
}

// Draco's own encoder on the Draco mesh the writer builds for one set, at the
// writer's settings.
bool EncodeWithDraco(const internal::GLTFModelWG_ITSConverter::FaceSet& faceSet)
{
    const auto mesh = internal::GLTFModelWG_ITSConverter::BuildDracoMesh(faceSet, LengthDivisor);
    draco::Encoder encoder;
    draco::EncoderBuffer buffer;
    if (!mesh || !internal::GLTFModelWG_ITSConverter::EncodeDracoMesh(*mesh, encoder, buffer).ok()) {
        return false;
    }
    benchmark::DoNotOptimize(buffer.data());
    return true;
}

// Draco's own encoder on the sets of BM_WriteMesh's model of range(0) triangles in
// range(1) sets, one after the other in one thread.
void BM_DracoEncoder(benchmark::State& state)
{
    std::vector<internal::GLTFModelWG_ITSConverter::FaceSet> faceSets;
    for (const Grid& face : Faces(state.range(0), state.range(1))) {
        faceSets.push_back(internal::GLTFModelWG_ITSConverter::FlatFaceSet(face.TriangleSet()));
    }
    for (auto _ : state) {
        for (const auto& faceSet : faceSets) {
            if (!EncodeWithDraco(faceSet)) {
                state.SkipWithError("Draco could not encode the grid");
                return;
            }
        }
    }
}

// A plain copy of the file that the plain .glb write of the same mesh made.
void BM_CopyOutput(benchmark::State& state)
{
    const auto source =
        OutputFolder() / ("mesh-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(1)) + ".glb");
    const auto copy = OutputFolder() / "copy.glb";
    {
        GLTF_Writer writer;
        writer.Parameters().UseDracoCompression() = false;
        writer.Transfer(MeshModel(state.range(0), state.range(1)));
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

// The large models' writes take one iteration each, so the full run repeats every
// benchmark and the report keeps the fastest, the least disturbed by other work.
int Repetitions()
{
    return BenchSizes::Large() ? LargeRepetitions : 1;
}

// Every write is timed by the wall clock, in milliseconds, repeated as above.
void WallClockTimed(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(Repetitions());
}

// (triangles, sets) of the meshes: single sets of each size, then the CAD-like model.
std::vector<std::pair<int64_t, int64_t>> Meshes()
{
    std::vector<std::pair<int64_t, int64_t>> meshes;
    for (const size_t triangles : BenchSizes::MeshTriangles()) {
        meshes.emplace_back(triangles, 1);
    }
    meshes.emplace_back(BenchSizes::CadTriangles(), BenchSizes::CadFaces);
    return meshes;
}

void MeshArguments(benchmark::internal::Benchmark* b)
{
    for (const auto& [triangles, faces] : Meshes()) {
        for (const int64_t glb : {1, 0}) {
            for (const int64_t draco : {0, 1}) {
                b->Args({triangles, faces, glb, draco});
            }
        }
    }
}

void SizeArguments(benchmark::internal::Benchmark* b)
{
    for (const auto& [triangles, faces] : Meshes()) {
        b->Args({triangles, faces});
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

// Every format for the small assembly, the plain ones for the large.
void InstanceArguments(benchmark::internal::Benchmark* b)
{
    for (const size_t instances : BenchSizes::Assemblies()) {
        for (const int64_t glb : {1, 0}) {
            for (const int64_t draco : {0, 1}) {
                if (instances == BenchSizes::SmallAssembly || !draco) {
                    b->Args({static_cast<int64_t>(instances), glb, draco});
                }
            }
        }
    }
}

}

BENCHMARK(BM_WriteMesh)->Apply(MeshArguments)->ArgNames({"triangles", "faces", "glb", "draco"})->Apply(WallClockTimed);
BENCHMARK(BM_DracoEncoder)->Apply(SizeArguments)->ArgNames({"triangles", "faces"})->Apply(WallClockTimed);
BENCHMARK(BM_CopyOutput)->Apply(SizeArguments)->ArgNames({"triangles", "faces"})->Apply(WallClockTimed);
BENCHMARK(BM_WriteInstances)->Apply(InstanceArguments)->ArgNames({"instances", "glb", "draco"})->Apply(WallClockTimed);
BENCHMARK(BM_WriteBRepAssembly)->Apply(FormatArguments)->ArgNames({"glb", "draco"})->Apply(WallClockTimed);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
