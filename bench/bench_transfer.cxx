// Transfer alone, per node: an assembly of N placed instances of one triangle, read
// once and transferred into fresh models; prints the fastest Transfer of each size in
// ns per node and its ratio to the smallest size's, so that cost growing with the
// node count shows as a ratio above 1, and the heap bytes per node that the model
// keeps after a Transfer (each node makes an instance and a part with one provider).

#include "BenchGridNodes.hxx"
#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Reader.hxx>

#include <ModelData_Model.hxx>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace orbel;

constexpr int Runs = 3;
constexpr double NanosecondsPerMillisecond = 1e6;
const std::vector<size_t> NodeCounts = {10000, 100000, 1000000};

// One triangle: three float positions and three short indices, as a data URI.
constexpr const char* TriangleDocumentHead =
    "{\"asset\":{\"version\":\"2.0\"},\"buffers\":[{\"byteLength\":42,\"uri\":\"data:application/"
    "octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAIA\"}],"
    "\"bufferViews\":[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}],"
    "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\",\"min\":[0,0,0],"
    "\"max\":[1,1,0]},{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}],"
    "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1}]}],"
    "\"scenes\":[{\"nodes\":[0]}],\"scene\":0,\"nodes\":";

std::string AssemblyDocument(size_t instances)
{
    constexpr size_t PerRow = 1000;
    return TriangleDocumentHead + BenchGridNodes(instances, PerRow) + "}";
}

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The fastest Transfer in ms, or a negative value when reading or transferring fails;
// `kept` is what the model of the last run holds on the heap.
double FastestTransfer(const std::string& path, size_t& kept)
{
    GLTF_Reader reader;
    if (!reader.ReadFile(Base_UTF16String(path.c_str()))) {
        return -1;
    }
    double best = -1;
    for (int run = 0; run < Runs; ++run) {
        const size_t before = HeapInUse();
        ModelData_Model model;
        const auto start = std::chrono::steady_clock::now();
        if (!reader.Transfer(model)) {
            return -1;
        }
        const double ms = Since(start);
        kept = HeapInUse() - before;
        best = best < 0 || ms < best ? ms : best;
    }
    return best;
}

}

int main()
{
    const TestTempDir folder;
    double firstPerNode = 0;
    std::printf("%10s %12s %12s %8s %12s\n", "nodes", "transfer-ms", "ns/node", "ratio", "bytes/node");
    for (const size_t instances : NodeCounts) {
        const std::string path = (folder.Path() / ("assembly" + std::to_string(instances) + ".gltf")).string();
        TestFile::Write(path, AssemblyDocument(instances));
        size_t kept = 0;
        const double ms = FastestTransfer(path, kept);
        if (ms < 0) {
            std::fprintf(stderr, "%s: read or transfer failed\n", path.c_str());
            return 1;
        }
        const size_t nodes = instances + 1;
        const double perNode = ms * NanosecondsPerMillisecond / static_cast<double>(nodes);
        firstPerNode = firstPerNode > 0 ? firstPerNode : perNode;
        std::printf("%10zu %12.2f %12.1f %8.2f %12zu\n", nodes, ms, perNode, perNode / firstPerNode, kept / nodes);
        std::fflush(stdout);
    }
    return 0;
}
