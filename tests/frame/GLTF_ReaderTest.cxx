/*
 * Tests reading glTF files whose JSON is put together here and written to a temporary folder.
 * ReadFile replaces the document that the reader holds, and Transfer turns that document's first
 * scene into model elements, so a read has to come before its transfer. One reader serves the
 * whole scene test.
 */
#include "TestTempDir.hxx"

#include "GLTF_ReaderImpl.hxx"

#include <GLTF_Reader.hxx>

#include <gtest/gtest.h>

using namespace orbel;
using namespace orbel::internal;

namespace {

const char* const Asset = R"("asset":{"version":"2.0"})";

// An empty argument adds no comma, as a trailing one is not valid JSON.
std::string Document(const std::string& members)
{
    return "{" + std::string(Asset) + (members.empty() ? "" : "," + members) + "}";
}

// Ends with a comma, so more members have to follow.
const std::string OneNode = R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                            R"("accessors":[{"componentType":5126,"count":3,"type":"VEC3"}],)";

}

TEST(GLTF_ReaderTest, TransferBeforeAnyReadThrows)
{
    GLTF_Reader reader;
    ModelData_Model model;
    // EXPECT_THROW would not check the text. With nothing read the document has no scenes, so the
    // lookup of scene 0 fails.
    try {
        reader.Transfer(model);
        FAIL() << "no exception";
    } catch (const Microsoft::glTF::GLTFException& e) {
        EXPECT_STREQ(e.what(), "index 0 not in container");
    }
}

TEST(GLTF_ReaderTest, ScenesTable)
{
    TestTempDir dir;
    GLTF_Reader reader;

    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("noscenes.gltf", Document("")).c_str())));
    ModelData_Model model;
    EXPECT_THROW(reader.Transfer(model), Microsoft::glTF::GLTFException);

    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("empty.gltf", Document(R"("scenes":[{}])")).c_str())));
    ModelData_Model empty;
    EXPECT_FALSE(reader.Transfer(empty));
    EXPECT_EQ(static_cast<int>(empty.OriginalLengthUnit()), 2);
    EXPECT_EQ(static_cast<int>(empty.OriginalAngleUnit()), 0);

    const std::string twoScenes = Document(OneNode +
                                           R"("nodes":[{"mesh":0,"name":"first"},{"mesh":0,"name":"second"}],)"
                                           R"("scenes":[{"nodes":[0]},{"nodes":[1]}],"scene":1)");
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("two.gltf", twoScenes).c_str())));
    ModelData_Model scenes;
    EXPECT_TRUE(reader.Transfer(scenes));
    // The file names scene 1 as its default, yet scene 0 is transferred, which gives the node
    // called first.
    ASSERT_EQ(scenes.Roots().size(), 1u);
    EXPECT_EQ(scenes.Roots()[0].Name(), Base_UTF16String("first"));

    // A model that already holds elements stays non-empty.
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("empty.gltf", Document(R"("scenes":[{}])")).c_str())));
    // True means that the model has elements, not that this transfer added some.
    EXPECT_TRUE(reader.Transfer(scenes));

    const std::string unknownNode = Document(R"("scenes":[{"nodes":[3]}])");
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dir.Write("unknown.gltf", unknownNode).c_str())));
    EXPECT_THROW(reader.Transfer(scenes), Microsoft::glTF::GLTFException);
}

TEST(GLTF_ReaderTest, Bookkeeping)
{
    GLTF_ReaderImpl impl;
    EXPECT_FLOAT_EQ(impl.Weight(), 50.0f);
    const auto masks = impl.RepresentationMasks();
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0], 112u);

    GLTF_Reader reader;
    const GLTF_Reader& constReader = reader;
    // Equal addresses show that both overloads return the same object.
    EXPECT_EQ(&reader.Parameters(), &constReader.Parameters());
    EXPECT_EQ(static_cast<int>(reader.Parameters().LengthUnit()), 2);
}
