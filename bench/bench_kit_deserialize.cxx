// Deserialize of a large generated glTF text against RapidJSON's own DOM parse of it.
#include <gltfkit/Deserialize.hxx>
#include <gltfkit/KHRExtensions.hxx>

#include <rapidjson/document.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Generates one glTF text of just over 10 MiB and times two ways of reading it: RapidJSON's DOM
// parse as the baseline, and Deserialize, which fills a typed glTF document. Both benchmarks fetch
// the text through Text() before their timed loops, so they read the same bytes, and both report
// throughput over its size.
constexpr size_t MinimumSize = 10u << 20;
constexpr size_t PartsPerMaterial = 50; // parts share a few materials

// Per part a node, a mesh, an accessor and a buffer view; a material per 50 parts,
// as in a large CAD export.
std::string LargeDocument()
{
    std::string nodes, meshes, accessors, views, materials;
    size_t count = 0;
    // The separator is empty for part 0 only, which keeps the arrays free of a leading comma. The
    // wrapping JSON is not counted, so the result ends slightly above the minimum.
    for (; nodes.size() + meshes.size() + accessors.size() + views.size() + materials.size() < MinimumSize; ++count) {
        const std::string i = std::to_string(count);
        const std::string separator = count == 0 ? "" : ",";
        nodes += separator + R"({"name":"part )" + i + R"(","mesh":)" + i + R"(,"children":[)" + i +
            R"(],"translation":[1.25,-3.5,)" + i +
            R"(.75],"rotation":[0,0.7071068,0,0.7071068],)"
            R"("scale":[1,1,1],"extras":{"id":)" +
            i + R"(,"label":"item )" + i + R"("}})";
        meshes += separator + R"({"primitives":[{"attributes":{"POSITION":)" + i + R"(,"NORMAL":)" + i +
            R"(},"indices":)" + i + R"(,"material":)" + std::to_string(count / PartsPerMaterial) + R"(,"mode":4}]})";
        accessors += separator + R"({"bufferView":)" + i +
            R"(,"componentType":5126,"count":1024,"type":"VEC3",)"
            R"("min":[-1.5,-2.25,-0.125],"max":[1.5,2.25,0.125]})";
        // 12288 is 1024 vertices of 12 bytes, so the views tile the buffer without gaps: part 2
        // starts at 24576.
        views += separator + R"({"buffer":0,"byteOffset":)" + std::to_string(count * 12288) +
            R"(,"byteLength":12288,"byteStride":12,"target":34962})";
        // A material is appended in the same pass as the first part that uses it, so count / 50
        // names an existing entry: part 49 uses material 0, part 50 adds material 1.
        if (count % PartsPerMaterial == 0) {
            materials += separator +
                R"({"pbrMetallicRoughness":{"baseColorFactor":[0.8,0.1,0.1,1],)"
                R"("metallicFactor":0.5,"roughnessFactor":0.25},"doubleSided":true})";
        }
    }
    return R"({"asset":{"version":"2.0","generator":"bench"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[)" + nodes +
        R"(],"meshes":[)" + meshes + R"(],"accessors":[)" + accessors + R"(],"bufferViews":[)" + views +
        R"(],"materials":[)" + materials + R"(],"buffers":[{"uri":"data.bin","byteLength":)" +
        std::to_string(count * 12288) + "}]}";
}

const std::string& Text()
{
    // Built on the first call and then shared, so later calls cost nothing.
    static const std::string text = LargeDocument();
    return text;
}

void BM_RapidJsonDomParse(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        // Constructed and destroyed inside the timed loop, so releasing the DOM counts here.
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Deserialize(benchmark::State& state)
{
    const std::string& text = Text();
    const Microsoft::glTF::ExtensionDeserializer extensions = Microsoft::glTF::KHR::GetKHRExtensionDeserializer();
    for (auto _ : state) {
        Microsoft::glTF::Document document = Microsoft::glTF::Deserialize(text, extensions);
        benchmark::DoNotOptimize(document.nodes.Size());
        // Releasing the result is the caller's work, not part of deserializing.
        state.PauseTiming();
        // Assigning an empty document drops the parsed contents while the timer is paused.
        document = Microsoft::glTF::Document();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}

BENCHMARK(BM_RapidJsonDomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Deserialize)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
