/*
 * Places one triangle mesh through varied node graphs and checks the assemblies, instances and
 * parts that the reader builds from them. ReadNodes writes the file and reads it into a result
 * owned by the caller, and Count then tallies the distinct elements of the model. The later tests
 * try graphs that must be refused with an exception, such as cycles, and large ones that must
 * still pass at the limits on depth and repeated visits.
 */
#include "ImportTestSupport.hxx"

#include "GLTFModelG_ProductStructureConverter.hxx"

#include <Base_HandleHash.hxx>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace orbel;
using namespace ImportTest;

namespace {

// The order of the fields matters, since the table in NodeShapes fills them by position.
struct Counts
{
    size_t roots = 0;
    size_t assemblies = 0;
    size_t instances = 0;
    size_t parts = 0;
};

// Counts distinct elements rather than paths: insert reports true on the first meeting alone,
// which adds 1, and later meetings add 0. A part shared by two roots therefore counts once. The
// visitor returns true to go on into the children.
Counts Count(const ModelData_Model& model)
{
    struct Counter : ModelData_Model::ElementVisitor
    {
        void operator()(const ModelData_Part& part) override { counts.parts += seen.insert(part).second; }
        bool VisitEnter(const ModelData_Instance& instance) override
        {
            counts.instances += seen.insert(instance).second;
            return true;
        }
        bool VisitEnter(const ModelData_Assembly& assembly) override
        {
            counts.assemblies += seen.insert(assembly).second;
            return true;
        }
        std::unordered_set<ModelData_BaseObject, internal::Base_HandleHash, internal::Base_HandleEqual> seen;
        Counts counts;
    } counter;
    model.Accept(counter);
    counter.counts.roots = model.Roots().size();
    return counter.counts;
}

// Here nodes is the complete JSON array, while scene is the list of root node indices, such as
// [0,1].
TestGltfJson TriangleWithNodes(const std::string& nodes, const std::string& scene = "[0]")
{
    TestGltfJson file = MeshFile({{0, 0, 0, 1, 0, 0, 0, 1, 0}}, nodes);
    file.scenes = R"([{"nodes":)" + scene + "}]";
    return file;
}

// Reads the triangle file the given nodes and scene roots place.
void ReadNodes(const std::string& nodes, ReadResult& result, const std::string& scene = "[0]")
{
    // If Read throws, result still holds what was reached by then, which the tests of refused
    // graphs look at.
    TestTempDir dir;
    Read(dir.Write("m.gltf", TriangleWithNodes(nodes, scene).Text()), result);
}

}

// A mesh node at identity is a bare part, and a translation adds an instance. A node with both a
// mesh and children becomes an assembly in which its own mesh sits beside the children, hence 3
// instances and 3 parts. Nodes that share a mesh still get separate parts, while one node reached
// twice, as root and as child, gives one part.
TEST(GLTFModelG_ProductStructureConverterTest, NodeShapes)
{
    const struct
    {
        const char* what;
        std::string nodes;
        std::string scene;
        Counts expected;
    } cases[] = {
        {"root mesh at identity", R"([{"mesh":0,"name":"n"}])", "[0]", {1, 0, 0, 1}},
        {"root mesh with translation", R"([{"mesh":0,"translation":[1,0,0]}])", "[0]", {1, 0, 1, 1}},
        {"mesh with two mesh children", R"([{"mesh":0,"children":[1,2]},{"mesh":0},{"mesh":0}])", "[0]", {1, 1, 3, 3}},
        {"empty node", R"([{"name":"nothing"}])", "[0]", {0, 0, 0, 0}},
        {"chain R-C-G",
         R"([{"children":[1],"translation":[1,0,0]},{"children":[2],"translation":[0,1,0]},)"
         R"({"mesh":0,"translation":[0,0,1]}])",
         "[0]",
         {1, 1, 2, 1}},
        {"two nodes share a mesh",
         R"([{"children":[1,2]},{"mesh":0,"translation":[1,0,0]},{"mesh":0}])",
         "[0]",
         {1, 1, 2, 2}},
        {"root that is also a child", R"([{"children":[1],"name":"R"},{"mesh":0}])", "[0,1]", {2, 1, 1, 1}},
        {"one unnamed child", R"([{"children":[1]},{"children":[2],"name":"x"},{"mesh":0}])", "[0]", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        ReadResult result;
        ReadNodes(c.nodes, result, c.scene);
        ASSERT_TRUE(result.read) << c.what;
        const Counts counts = Count(result.model);
        EXPECT_EQ(counts.roots, c.expected.roots) << c.what;
        EXPECT_EQ(counts.assemblies, c.expected.assemblies) << c.what;
        EXPECT_EQ(counts.instances, c.expected.instances) << c.what;
        EXPECT_EQ(counts.parts, c.expected.parts) << c.what;
        // An empty scene reads without error but transfers nothing.
        EXPECT_EQ(result.transferred, c.expected.roots > 0) << c.what;
    }
}

// The top node has a mesh and a child, so its name and extras appear twice, on the assembly and on
// the part for its own mesh. That part comes before the child's part. The vertex sets are named
// after the mesh, not the node.
TEST(GLTFModelG_ProductStructureConverterTest, NamesAndExtras)
{
    ReadResult result;
    ReadNodes(R"([{"name":"top","mesh":0,"children":[1],"extras":{"k":1}},)"
              R"({"name":"leaf","mesh":0,"extras":{"k":2}}])",
              result);
    ASSERT_TRUE(result.transferred);
    const auto roots = result.model.Roots();
    ASSERT_EQ(roots.size(), 1u);
    const ModelData_Assembly top = ModelData_Assembly::Cast(roots[0]);
    ASSERT_FALSE(top.IsNull());
    EXPECT_EQ(top.Name(), Base_UTF16String("top"));
    EXPECT_FALSE(top.Properties().IsNull());
    const auto parts = Parts(result.model);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Name(), Base_UTF16String("top"));
    EXPECT_EQ(parts[1].Name(), Base_UTF16String("leaf"));
    EXPECT_FALSE(parts[0].Properties().IsNull());
    EXPECT_FALSE(parts[1].Properties().IsNull());
    const auto sets = Sets(result.model);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].Name(), Base_UTF16String("mesh"));
    EXPECT_EQ(sets[1].Name(), Base_UTF16String("mesh")) << "the second part of a shared mesh has its name too";
}

// The graphs are well-formed JSON, so reading succeeds and the exception comes from the transfer.
TEST(GLTFModelG_ProductStructureConverterTest, RefusesEndlessGraphs)
{
    std::string deep = "[";
    constexpr int Depth = 100000;
    for (int i = 0; i < Depth; ++i) {
        deep += R"({"children":[)" + std::to_string(i + 1) + "]},";
    }
    deep += R"({"mesh":0}])";
    // Two nodes per level, each naming both nodes of the next level: 2^40 paths.
    std::string shared = "[";
    constexpr int Levels = 40;
    for (int level = 0; level < Levels; ++level) {
        // Level 0 holds nodes 0 and 1, which both name 2 and 3. The last level, 39, names 80 and
        // 81, the two mesh nodes appended after the loop.
        const std::string next = std::to_string(2 * level + 2) + "," + std::to_string(2 * level + 3);
        shared += R"({"children":[)" + next + R"(]},{"children":[)" + next + "]},";
    }
    shared += R"({"mesh":0},{"mesh":0}])";

    const struct
    {
        const char* what;
        std::string nodes;
    } cases[] = {
        {"self", R"([{"mesh":0,"children":[0]}])"},
        {"cycle", R"([{"children":[1]},{"mesh":0,"children":[2]},{"children":[0]}])"},
        {"100000 deep", deep},
        {"exponential sharing", shared},
        {"unknown child", R"([{"children":[7]}])"},
    };
    for (const auto& c : cases) {
        ReadResult result;
        EXPECT_THROW(ReadNodes(c.nodes, result), Microsoft::glTF::GLTFException) << c.what;
        EXPECT_TRUE(result.read) << c.what;
    }
}

// With the mesh node at the end, the 999 links make a chain of 1000 nodes. Each link moves x by
// 0.001, which is 1 after scaling, so the first corner lands at 999. The tolerance absorbs the
// rounding of 0.001 as a float.
TEST(GLTFModelG_ProductStructureConverterTest, AcceptsChainAtTheLimit)
{
    std::string nodes = "[";
    constexpr int Depth = 999;
    for (int i = 0; i < Depth; ++i) {
        nodes += R"({"children":[)" + std::to_string(i + 1) + R"(],"translation":[0.001,0,0]},)";
    }
    nodes += R"({"mesh":0}])";
    ReadResult result;
    ReadNodes(nodes, result);
    ASSERT_TRUE(result.transferred);
    const auto sets = Sets(result.model);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NEAR(Corners(sets[0])[0].X(), 999.0, 1e-3);
}

TEST(GLTFModelG_ProductStructureConverterTest, NodeSharedByManyParentsIsNotCopiedPerPath)
{
    // Every path to the shared node pushes it again; copying its megabyte name and
    // extras on each of the paths would move some 150 GB.
    constexpr int Parents = 50000;
    const std::string big(1 << 20, 'n');
    std::string nodes = R"([{"children":[)";
    for (int i = 1; i <= Parents; ++i) {
        nodes += (i > 1 ? "," : "") + std::to_string(i);
    }
    nodes += "]}";
    for (int i = 0; i < Parents; ++i) {
        // Node 0 is the root and 1 to Parents are the parents, so Parents + 1 is the shared node
        // appended last.
        nodes += R"(,{"children":[)" + std::to_string(Parents + 1) + "]}";
    }
    nodes += R"(,{"mesh":0,"name":")" + big + R"(","extras":{"k":")" + big + R"("}}])";
    ReadResult result;
    ReadNodes(nodes, result);
    ASSERT_TRUE(result.transferred);
    const auto parts = Parts(result.model);
    // The 50000 paths lead to one part, not to one for each parent.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].Name(), Base_UTF16String(big.c_str()));
    EXPECT_FALSE(parts[0].Properties().IsNull());
}

TEST(GLTFModelG_ProductStructureConverterTest, OnlyRevisitsCountAgainstTheCap)
{
    // A flat row of siblings, the last with a mesh, beside a subtree of one node and
    // its leaves that many parents share: each parent after the first revisits the
    // subtree. With the parents chosen so, the revisits come to exactly the cap,
    // while all visits together exceed it; naming one leaf once more goes past it.
    using Converter = internal::GLTFModelG_ProductStructureConverter;
    constexpr size_t Siblings = 200000;
    constexpr size_t Leaves = 999;
    // The first parent visits the shared node and its 999 leaves for the first time; every further
    // parent adds 1000 revisits. The division has to come out even, which the first assertion
    // checks.
    constexpr size_t Parents = Converter::MaxNodeRevisits / (Leaves + 1) + 1;
    static_assert((Parents - 1) * (Leaves + 1) == Converter::MaxNodeRevisits, "revisits must meet the cap");
    static_assert(Siblings + Parents + Leaves + (Parents - 1) * (Leaves + 1) > Converter::MaxNodeRevisits,
                  "all visits must exceed the cap");
    // Node numbers follow the order of writing: root, parents, shared node, leaves, siblings. The
    // text built below must keep to it.
    const size_t shared = 1 + Parents;
    const size_t firstLeaf = shared + 1;
    const size_t firstSibling = firstLeaf + Leaves;
    const auto list = [](size_t first, size_t count) {
        std::string text;
        for (size_t i = first; i < first + count; ++i) {
            text += (text.empty() ? "" : ",") + std::to_string(i);
        }
        return text;
    };
    // The extra leaf stands last among the root's children, after the subtree has been visited, so
    // it adds exactly one revisit.
    const auto scene = [&](bool extraRevisit) {
        std::string nodes = R"([{"children":[)" + list(1, Parents) + "," + list(firstSibling, Siblings) +
            (extraRevisit ? "," + std::to_string(firstLeaf) : "") + "]}";
        for (size_t i = 0; i < Parents; ++i) {
            nodes += R"(,{"children":[)" + std::to_string(shared) + "]}";
        }
        nodes += R"(,{"children":[)" + list(firstLeaf, Leaves) + "]}";
        // Writes one node fewer than there are leaves and siblings, because the mesh node appended
        // afterwards is the last sibling.
        for (size_t i = 0; i + 1 < Leaves + Siblings; ++i) {
            nodes += ",{}";
        }
        return TriangleWithNodes(nodes + R"(,{"mesh":0}])").Text();
    };
    TestTempDir dir;
    ReadResult atTheCap;
    Read(dir.Write("cap.gltf", scene(false)), atTheCap);
    ASSERT_TRUE(atTheCap.transferred);
    EXPECT_EQ(Parts(atTheCap.model).size(), 1u);

    ReadResult pastTheCap;
    EXPECT_THROW(Read(dir.Write("past.gltf", scene(true)), pastTheCap), Microsoft::glTF::GLTFException);
}

TEST(GLTFModelG_ProductStructureConverterTest, RefusedGraphKeepsWhatWasAddedBefore)
{
    // The first root is converted in full before the second's cycle is found.
    const std::string nodes = R"([{"mesh":0,"name":"kept"},{"children":[2]},{"mesh":0,"children":[1]}])";
    ReadResult result;
    EXPECT_THROW(ReadNodes(nodes, result, "[0,1]"), Microsoft::glTF::GLTFException);
    const auto parts = Parts(result.model);
    // The second cyclic node has a mesh of its own, and whether its part was added before the
    // refusal is left open.
    ASSERT_GE(parts.size(), 1u);
    EXPECT_EQ(parts[0].Name(), Base_UTF16String("kept"));
    // Whatever parts remain must be complete, with one triangle each.
    EXPECT_EQ(TriangleCount(result.model), parts.size());
}
