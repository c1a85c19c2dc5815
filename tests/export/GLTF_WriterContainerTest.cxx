// The .glb container is written straight into its file; its buffer file
// sibling, a .gltf's .bin, still goes through a memory stream. Both writes of
// one model must hold the same bytes.
#include "ExportTestSupport.hxx"

#include <ModelData_Assembly.hxx>

#include <gltfkit/GLBLayout.hxx>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

using namespace orbel;
using namespace orbel::test;
namespace GLBLayout = Microsoft::glTF::GLBLayout;

namespace {

const int ManyParts = 300;

// Part 7 has the corners (7, 0, 0), (8, 0, 0) and (7, 1, 0): the shift by i gives every part its
// own geometry, and the number in the name tells them apart.
ModelData_Model ManySingleTriangleParts()
{
    ModelData_Assembly assembly(Base_UTF16String("parts"));
    for (int i = 0; i < ManyParts; ++i) {
        const ModelData_Point corners[] = {ModelData_Point(i, 0, 0), ModelData_Point(i + 1.0, 0, 0),
                                           ModelData_Point(i, 1, 0)};
        const int indices[] = {0, 1, 2};
        ModelData_IndexedTriangleSet set;
        set.AddCoordinates(corners, 3, indices, 3);
        assembly.AddInstance(TestPolyPart(Base_UTF16String(("part" + std::to_string(i)).c_str()), {set}));
    }
    return MakeModel({assembly});
}

ModelData_Model BoxesAndLines()
{
    return MakeModel({TestPolyPart("box",
                                   {MakeBoxMesh(1000.0), MakeBoxMesh(10.0),
                                    MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(5, 5, 5)}})})});
}

struct ContainerCase
{
    const char* name;
    // A function and not a finished model, so that each write gets a freshly built one and nothing
    // the first write does to its model can reach the second.
    std::function<ModelData_Model()> model;
    bool draco;
};

// Cuts the JSON out by the length stored in the chunk header, which in a GLB includes the blanks
// that pad the chunk. The input must be at least as long as the fixed headers.
std::string JsonChunk(const std::string& glb)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(glb.data());
    const uint32_t length = GLBLayout::ReadUInt32(bytes + GLBLayout::JsonChunkOffset);
    return glb.substr(GLBLayout::JsonDataOffset, length);
}

// Text that does not parse leaves a null document, which the IsObject check in the test catches
// before any member is looked up.
rapidjson::Document Parse(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    return document;
}

}

TEST(GLTF_WriterContainerTest, GlbHoldsTheBytesOfTheTextWrite)
{
    const ContainerCase cases[] = {
        {"box", [] { return MakeModel({TestPolyPart("box", {MakeBoxMesh(1000.0)})}); }, false},
        {"boxes and lines", BoxesAndLines, false},
        {"boxes and lines with Draco", BoxesAndLines, true},
        {"many parts", ManySingleTriangleParts, false},
        {"many parts with Draco", ManySingleTriangleParts, true},
    };
    for (const auto& c : cases) {
        TestTempDir folder;
        ASSERT_TRUE(Write(c.model(), folder.File("model.glb"), c.draco)) << c.name;
        ASSERT_TRUE(Write(c.model(), folder.File("model.gltf"), c.draco)) << c.name;
        const std::string glb = TestFile::Read(folder.File("model.glb"));
        const std::string json = JsonChunk(glb);
        // Assembling a container from the extracted JSON and the separate buffer file must give
        // back the whole .glb, headers and padding included. Comparing inside EXPECT_TRUE keeps a
        // failure from printing the binary contents.
        EXPECT_TRUE(glb == GLBLayout::Assemble(json, TestFile::Read(folder.File("model.bin")))) << c.name;

        rapidjson::Document text = Parse(TestFile::Read(folder.File("model.gltf")));
        ASSERT_TRUE(text.IsObject()) << c.name;
        ASSERT_EQ(text["buffers"].Size(), 1u) << c.name;
        EXPECT_STREQ(text["buffers"][0]["uri"].GetString(), "model.bin") << c.name;
        // The uri is the one difference expected between the two documents, so it is checked first
        // and then removed. The comparison that follows does not depend on the order of members
        // within an object.
        text["buffers"][0].RemoveMember("uri");
        EXPECT_TRUE(Parse(json) == text) << c.name;
    }
}
