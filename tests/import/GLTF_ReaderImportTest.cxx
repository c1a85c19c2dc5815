/*
 * Drives the reader from file to geometry. ReadFile parses into a shared state, Transfer builds a
 * model whose parts still have to make their triangles, and Sets or PolyRepresentation makes them
 * on demand. The tests check what follows from this: no accessor is read before geometry is asked
 * for, a model works on after its reader is gone or has read another file, and threads may ask at
 * the same time. Others cover damaged files, memory use, log messages and the limit on zero-filled
 * data.
 */
#include "ImportTestSupport.hxx"
#include "TestLogCapture.hxx"

#include "GLTF_ReaderImpl.hxx"

#include <gltfkit/GLBLayout.hxx>

#include <boost/archive/iterators/dataflow_exception.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <unistd.h>

using namespace orbel;
using namespace orbel::internal;
using namespace ImportTest;

namespace {

// A grid of triangles in the xy plane, n by n quads.
MeshData Grid(int n, float z)
{
    // Has (n + 1)^2 vertices and 2 * n^2 triangles: n = 40 gives 1681 and 3200. The indices are 16
    // bits wide, so n must not exceed 255.
    MeshData data;
    for (int y = 0; y <= n; ++y) {
        for (int x = 0; x <= n; ++x) {
            data.positions.insert(data.positions.end(), {float(x), float(y), z});
            data.normals.insert(data.normals.end(), {0, 0, 1});
        }
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const auto i = static_cast<uint16_t>(y * (n + 1) + x);
            const auto row = static_cast<uint16_t>(n + 1);
            // Both triangles of a quad run counterclockwise seen from +z, in line with the
            // normals. For n = 1 they are 0, 1, 2 and 1, 3, 2.
            data.indices.insert(
                data.indices.end(),
                {i, uint16_t(i + 1), uint16_t(i + row), uint16_t(i + 1), uint16_t(i + row + 1), uint16_t(i + row)});
        }
    }
    return data;
}

std::string EightParts(float z)
{
    // Node 0 is the root and nodes 1 to 8 all use mesh 0, set 1 m apart along x so that their
    // coordinates differ. The array is closed by the caller's "]" at the end.
    std::string nodes = R"([{"children":[1,2,3,4,5,6,7,8]})";
    for (int i = 0; i < 8; ++i) {
        nodes += R"(,{"mesh":0,"translation":[)" + std::to_string(i) + ",0,0]}";
    }
    return MeshFile(Grid(40, z), nodes + "]").Text();
}

// Flattens the sets in their order, so that comparing two results also compares the order of parts
// and vertices.
std::vector<double> Coordinates(const std::vector<ModelData_PolyVertexSet>& sets)
{
    std::vector<double> values;
    for (const auto& set : sets) {
        const auto faces = FaceSet(set);
        for (const auto& p : faces->Coordinates()->Values()) {
            values.insert(values.end(), {p.X(), p.Y(), p.Z()});
        }
    }
    return values;
}

size_t ResidentBytes()
{
    // The second number in statm is the resident size, counted in pages. Linux only.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}

TEST(GLTF_ReaderTest, TransferReadsNoAccessorData)
{
    TestTempDir dir;
    GLTF_ReaderImpl reader;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("m.gltf", EightParts(0)).c_str())));
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    const auto& resources = *reader.context->state->resourceReader;
    // Checked before Sets, which is what makes the parts read their accessors; the count above
    // zero afterwards shows that the counter does work.
    EXPECT_EQ(resources.GetAccessorReadCount(), 0u);
    EXPECT_EQ(Sets(model).size(), 8u);
    EXPECT_GT(resources.GetAccessorReadCount(), 0u);
}

TEST(GLTF_ReaderTest, PartsThatShareAMeshDoNotCopyItsPrimitives)
{
    // 2000 nodes use one mesh whose primitive carries a megabyte of extras: copied
    // into every part's provider, that would be 2 GB.
    constexpr int Nodes = 2000;
    std::string nodes = R"([{"children":[)";
    for (int i = 1; i <= Nodes; ++i) {
        nodes += (i > 1 ? "," : "") + std::to_string(i);
    }
    nodes += "]}";
    for (int i = 0; i < Nodes; ++i) {
        nodes += R"(,{"mesh":0})";
    }
    TestGltfJson file = MeshFile({{0, 0, 0, 1, 0, 0, 0, 1, 0}}, nodes + "]");
    const std::string extras = R"(,"extras":{"k":")" + std::string(1 << 20, 'x') + "\"}";
    // The first "}" of "}]}]" closes the primitive, so the extras land inside it and not in the
    // mesh.
    file.meshes.insert(file.meshes.find("}]}]"), extras);
    TestTempDir dir;
    GLTF_Reader reader;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("m.gltf", file.Text()).c_str())));
    ModelData_Model model;
    // Taken after ReadFile, so the document with its one copy of the extras is already counted and
    // the growth is that of Transfer alone.
    const size_t before = ResidentBytes();
    ASSERT_TRUE(reader.Transfer(model));
    // An eighth of what copies for all parts would need, with room left for the 2000 parts
    // themselves.
    EXPECT_LT(ResidentBytes(), before + (size_t(256) << 20));
    EXPECT_EQ(Sets(model).size(), size_t(Nodes));
}

TEST(GLTF_ReaderTest, SecondReadFileLeavesEarlierModelsAlone)
{
    TestTempDir dir;
    const std::string first = dir.Write("first.gltf", EightParts(1));
    const std::string second = dir.Write("second.gltf", MeshFile({{0, 0, 9, 1, 0, 9, 0, 1, 9}}).Text());
    GLTF_Reader reader;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(first.c_str())));
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(second.c_str())));
    // A third file that fails to read. It must disturb neither the model made from the first file
    // nor the second document, which the reader still holds.
    EXPECT_FALSE(reader.ReadFile(Base_UTF16String(dir.Write("bad.gltf", "{}").c_str())));
    const auto sets = Sets(model);
    ASSERT_EQ(sets.size(), 8u);
    // The geometry is made only now, after two more calls of ReadFile, and still comes from the
    // first file: z = 1 m gives 1000.
    EXPECT_DOUBLE_EQ(FaceSet(sets[0])->Coordinates()->Values()[0].Z(), 1000.0);

    ModelData_Model later;
    // Transfer still works on the second file, whose z = 9 gives 9000, since the failed read
    // changed nothing.
    ASSERT_TRUE(reader.Transfer(later));
    EXPECT_DOUBLE_EQ(Corners(Sets(later)[0])[0].Z(), 9000.0);
}

TEST(GLTF_ReaderTest, ModelOutlivesItsReader)
{
    TestTempDir dir;
    ModelData_Model model;
    {
        GLTF_Reader reader;
        ASSERT_TRUE(reader.ReadFile(
            Base_UTF16String(dir.Write("m.glb", Microsoft::glTF::GLBLayout::Assemble(EightParts(2), {})).c_str())));
        ASSERT_TRUE(reader.Transfer(model));
    }
    // The reader is gone by now, so the parts must hold for themselves whatever their geometry is
    // made from.
    EXPECT_EQ(Sets(model).size(), 8u);
}

TEST(GLTF_ReaderTest, GeometryFromEightThreadsEqualsOneThread)
{
    TestTempDir dir;
    const std::string path = dir.Write("m.gltf", EightParts(0));
    ReadResult single;
    Read(path, single);
    const std::vector<double> expected = Coordinates(Sets(single.model));

    // Read anew, so that the threads meet parts whose geometry has not been asked for yet.
    ReadResult shared;
    Read(path, shared);
    const std::vector<ModelData_Part> parts = Parts(shared.model);
    ASSERT_EQ(parts.size(), 8u);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 8; ++t) {
        // Each thread goes through all the parts but starts at another one, thread 3 with 3, 4, 5,
        // 6, 7, 0, 1, 2. Different parts are thus built side by side and the same part is asked
        // for by several threads. The vector is captured by reference and outlives the threads,
        // which are joined below.
        threads.emplace_back([&parts, t] {
            for (size_t i = 0; i < parts.size(); ++i) {
                parts[(i + t) % parts.size()].PolyRepresentation(ModelData_PolygonalMask).Get();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // An exact comparison: the same steps on the same input must give the same doubles, whichever
    // thread took them.
    EXPECT_EQ(Coordinates(Sets(shared.model)), expected);
}

TEST(GLTF_ReaderTest, ConcurrentProvidersOfOnePartKeepTheOrderOfItsPrimitives)
{
    // One mesh of many primitives, the way CAD writers store a solid's faces: primitive
    // i is a triangle at z = i, every third one with a material of its own.
    constexpr int Primitives = 48;
    TestByteBuffer buffer;
    std::string views;
    std::string accessors;
    std::string primitives;
    std::string materials;
    for (int i = 0; i < Primitives; ++i) {
        const float z = float(i);
        // Nine floats take 36 bytes. Every primitive has its own view and accessor, both with the
        // primitive's number as index.
        const size_t offset = buffer.Append(std::vector<float>{0, 0, z, 1, 0, z, 0, 1, z});
        const std::string id = std::to_string(i);
        views += (i ? "," : "") + std::string(R"({"buffer":0,"byteOffset":)") + std::to_string(offset) +
            R"(,"byteLength":36})";
        accessors += (i ? "," : "") + std::string(R"({"bufferView":)") + id +
            R"(,"componentType":5126,"count":3,"type":"VEC3"})";
        std::string material;
        // Primitives 0, 3, 6 and so on get materials 0, 1, 2 and so on. As primitive 0 has one, a
        // comma before each later material is right.
        if (i % 3 == 0) {
            material = R"(,"material":)" + std::to_string(i / 3);
            materials += (i ? "," : "") + std::string(R"({"pbrMetallicRoughness":{"baseColorFactor":[)") +
                std::to_string(i / double(Primitives)) + ",0.5,0.25,1]}}";
        }
        primitives += (i ? "," : "") + std::string(R"({"attributes":{"POSITION":)") + id + "}" + material + "}";
    }
    TestGltfJson file;
    file.buffers = R"([{"byteLength":)" + std::to_string(buffer.Size()) + R"(,"uri":")" + buffer.DataUri() + R"("}])";
    file.bufferViews = "[" + views + "]";
    file.accessors = "[" + accessors + "]";
    file.materials = "[" + materials + "]";
    file.meshes = R"([{"primitives":[)" + primitives + "]}]";
    file.nodes = R"([{"mesh":0}])";
    TestTempDir dir;
    const std::string path = dir.Write("faces.gltf", file.Text());

    // Wrong order between threads need not show in a single run, hence the repeats, each with a
    // fresh model.
    for (int run = 0; run < 3; ++run) {
        ReadResult result;
        Read(path, result);
        ASSERT_TRUE(result.transferred);
        ASSERT_EQ(Parts(result.model).size(), 1u);
        const std::vector<ModelData_PolyVertexSet> sets = Sets(result.model);
        ASSERT_EQ(sets.size(), size_t(Primitives));
        for (int i = 0; i < Primitives; ++i) {
            // The z value identifies the primitive: set 5 must lie at 5000. Position and material
            // are checked together, so an appearance that slipped to a neighbour would show too.
            const std::vector<double> expected = {0, 0, i * 1000.0, 1000, 0, i * 1000.0, 0, 1000, i * 1000.0};
            EXPECT_EQ(Coordinates({sets[size_t(i)]}), expected) << i;
            EXPECT_EQ(sets[size_t(i)].Appearance().IsNull(), i % 3 != 0) << i;
        }
    }
}

TEST(GLTF_ReaderTest, HostileFiles)
{
    TestTempDir dir;
    const std::string plain = MeshFile({{0, 0, 0, 1, 0, 0, 0, 1, 0}}).Text();
    // The text to be replaced must occur in the plain file; otherwise find gives npos and replace
    // throws out_of_range.
    const auto replaced = [&plain](const std::string& from, const std::string& to) {
        std::string text = plain;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Buffer, view and accessor are enlarged to agree with each other: 300 points of 12 bytes fill
    // the 3600 of the view, which fits the declared 360000. Only a comparison with the bytes
    // really present can tell that they are missing.
    std::string shorter = replaced("\"byteLength\":36,", "\"byteLength\":360000,");
    shorter.replace(shorter.find("\"byteLength\":36}"), 16, "\"byteLength\":3600}");
    shorter.replace(shorter.find("\"count\":3"), 9, "\"count\":300");
    enum Outcome
    {
        Empty,
        NotRead,
        Throws
    };
    // Damage to the numbers or the payload does not stop ReadFile or Transfer; it comes to light
    // when the geometry is made, which then has no sets. The deeply nested text must be refused
    // while parsing, without running out of stack.
    const struct
    {
        const char* what;
        std::string text;
        Outcome outcome;
    } cases[] = {
        {"count past the data", replaced("\"count\":3", "\"count\":1000000000"), Empty},
        {"count near 2^53", replaced("\"count\":3", "\"count\":9007199254740991"), Empty},
        {"view past the buffer", replaced("\"byteLength\":36}", "\"byteLength\":3600000}"), Empty},
        {"offset past the data", replaced("\"byteOffset\":0", "\"byteOffset\":4000000000"), Empty},
        {"buffer shorter than declared", shorter, Empty},
        {"bad base64 payload", replaced(";base64,", ";base64,@@@@"), Empty},
        {"deep JSON", std::string(100000, '[') + std::string(100000, ']'), NotRead},
    };
    for (const auto& c : cases) {
        ReadResult result;
        try {
            Read(dir.Write("h.gltf", c.text), result);
            if (c.outcome == NotRead) {
                EXPECT_FALSE(result.read) << c.what;
                continue;
            }
            ASSERT_TRUE(result.transferred) << c.what;
            EXPECT_TRUE(Sets(result.model).empty()) << c.what;
        } catch (const std::exception& e) {
            // An exception is reported with the name of its case, and the loop goes on to the next
            // one.
            EXPECT_EQ(c.outcome, Throws) << c.what << ": " << e.what();
        }
    }
}

// For a plain mesh a bad payload merely leaves the geometry empty. With Draco the exception comes
// out of ReadFile itself, so a caller has to expect more than a false result.
TEST(GLTF_ReaderTest, MalformedBase64UsedByDracoThrows)
{
    TestTempDir dir;
    TestGltfJson file;
    // The payload has a proper length of eight characters; the asterisk is what does not belong to
    // base64.
    file.buffers = R"([{"byteLength":8,"uri":"data:application/octet-stream;base64,AAA*AAAA"}])";
    file.bufferViews = R"([{"buffer":0,"byteLength":8}])";
    file.accessors = R"([{"componentType":5126,"count":3,"type":"VEC3"}])";
    file.meshes = R"([{"primitives":[{"attributes":{"POSITION":0},"extensions":{"KHR_draco_mesh_compression":)"
                  R"({"bufferView":0,"attributes":{"POSITION":0}}}}]}])";
    file.nodes = R"([{"mesh":0}])";
    file.extensionsUsed = R"(["KHR_draco_mesh_compression"])";
    GLTF_Reader reader;
    EXPECT_THROW(reader.ReadFile(Base_UTF16String(dir.Write("d.gltf", file.Text()).c_str())),
                 boost::archive::iterators::dataflow_exception);
}

TEST(GLTF_ReaderTest, ProvidersOfOnePartShareOnePlacement)
{
    // Two parts of forty primitives each: the parse state is held by the reader and
    // once per part, not once per provider.
    constexpr int Primitives = 40;
    TestGltfJson file = MeshFile({{0, 0, 0, 1, 0, 0, 0, 1, 0}}, R"([{"children":[1,2]},{"mesh":0},{"mesh":0}])");
    std::string primitives = R"({"attributes":{"POSITION":0}})";
    for (int i = 1; i < Primitives; ++i) {
        primitives += R"(,{"attributes":{"POSITION":0}})";
    }
    file.meshes = R"([{"primitives":[)" + primitives + "]}]";
    TestTempDir dir;
    GLTF_ReaderImpl reader;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("m.gltf", file.Text()).c_str())));
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    // One holder is the reader and two are the parts. If each provider held the state for itself,
    // the count would be 1 + 80.
    EXPECT_EQ(reader.context->state.use_count(), 1 + 2);
    EXPECT_EQ(Sets(model).size(), size_t(2 * Primitives));
}

TEST(GLTF_ReaderTest, RefusalsAreLoggedWithTheirReason)
{
    const auto requiring = [](const std::string& extension) {
        std::string text = MeshFile({{0, 0, 0, 1, 0, 0, 0, 1, 0}}).Text();
        // Inserts before the closing brace of the document, which must therefore be the last
        // character of the text.
        text.insert(text.size() - 1,
                    R"(,"extensionsUsed":[")" + extension + R"("],"extensionsRequired":[")" + extension + R"("])");
        return text;
    };
    // An extension that is required but not supported refuses the file and is named in the
    // message; the others are accepted without a word in the log. The rows that are read have no
    // reason, and the loop leaves them before it would be used.
    const struct
    {
        const char* what;
        std::string text;
        bool read;
        const char* reason;
    } cases[] = {
        {"meshopt (EXT)", requiring("EXT_meshopt_compression"), false, "EXT_meshopt_compression"},
        {"meshopt (KHR)", requiring("KHR_meshopt_compression"), false, "KHR_meshopt_compression"},
        {"GPU instancing", requiring("EXT_mesh_gpu_instancing"), false, "EXT_mesh_gpu_instancing"},
        {"Draco", requiring("KHR_draco_mesh_compression"), true, nullptr},
        {"quantization", requiring("KHR_mesh_quantization"), true, nullptr},
        {"a material extension", requiring("KHR_materials_unlit"), true, nullptr},
        {"a schema violation", R"({"asset":{"version":"2.0"},"nodes":[{"mesh":-1}]})", false, "mesh"},
        {"not JSON", "{\"asset\":", false, ""},
    };
    for (const auto& c : cases) {
        TestTempDir dir;
        // Made anew for each case and before the reader, so the entries belong to this one read.
        const TestLogCapture log;
        GLTF_Reader reader;
        EXPECT_EQ(reader.ReadFile(Base_UTF16String(dir.Write("m.gltf", c.text).c_str())), c.read) << c.what;
        if (c.read) {
            EXPECT_TRUE(log.entries.empty()) << c.what;
            continue;
        }
        // Exactly one message per refusal. This has to be an ASSERT, as the lines below access the
        // first entry.
        ASSERT_EQ(log.entries.size(), 1u) << c.what;
        EXPECT_EQ(log.entries[0].level, Base_Logger::Warning) << c.what;
        EXPECT_FALSE(log.entries[0].message.empty()) << c.what;
        EXPECT_NE(log.entries[0].message.find(c.reason), std::string::npos) << c.what << ": " << log.entries[0].message;
    }
}

TEST(GLTF_ReaderTest, PartsShareOneZeroFillBudget)
{
    // Eight parts each read a quarter-of-a-budget COLOR_0 of zeros (VEC2, so the set
    // keeps none of it); the ninth part's positions, three zeros without buffer view,
    // then find the budget spent and fail like an unreadable accessor.
    constexpr int Spenders = 8;
    // Each spender fills MaxBytes / 8 bytes with zeros, so the eight of them use up the whole
    // budget. The accessor's count is half of this number because a VEC2 has two floats.
    constexpr uint64_t Floats = GLTFBase_ZeroFillBudget::MaxBytes / Spenders / sizeof(float);
    TestGltfJson file = MeshFile({{0, 0, 0, 1, 0, 0, 0, 1, 0}});
    file.accessors.insert(file.accessors.size() - 1,
                          R"(,{"componentType":5126,"count":)" + std::to_string(Floats / 2) +
                              R"(,"type":"VEC2"},{"componentType":5126,"count":3,"type":"VEC3"}])");
    // The inserted text brought its own closing bracket, so the one that was there before is now
    // surplus.
    file.accessors.pop_back();
    file.meshes = R"([{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":1}}]},)"
                  R"({"primitives":[{"attributes":{"POSITION":2}}]}])";
    std::string nodes = R"([{"children":[)";
    for (int i = 1; i <= Spenders + 1; ++i) {
        nodes += std::to_string(i) + (i <= Spenders ? "," : "]}");
    }
    // Nodes 1 to 8 use mesh 0 with the large colours; node 9, added after the loop, uses mesh 1
    // with the three zero positions.
    for (int i = 0; i < Spenders; ++i) {
        nodes += R"(,{"mesh":0})";
    }
    file.nodes = nodes + R"(,{"mesh":1}])";
    TestTempDir dir;
    GLTF_ReaderImpl reader;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("m.gltf", file.Text()).c_str())));
    ModelData_Model model;
    ASSERT_TRUE(reader.Transfer(model));
    const std::vector<ModelData_Part> parts = Parts(model);
    ASSERT_EQ(parts.size(), size_t(Spenders + 1));
    // The order matters: the ninth part must come last, as it would find budget left if it were
    // asked earlier. The spenders keep their one set each, since their positions come from real
    // data.
    for (int i = 0; i < Spenders; ++i) {
        EXPECT_EQ(parts[size_t(i)].PolyRepresentation(ModelData_PolygonalMask).Get().Size(), 1u) << i;
    }
    EXPECT_EQ(reader.context->state->zeroFillBudget.Remaining(), 0u);
    // Three VEC3 of zeros would take just 36 bytes, but nothing remains. The part stays empty
    // instead of throwing.
    EXPECT_EQ(parts[Spenders].PolyRepresentation(ModelData_PolygonalMask).Get().Size(), 0u);
}
