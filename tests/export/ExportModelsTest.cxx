/*
 * Builds small models in memory, writes them out as glTF and checks the JSON that comes back. Each
 * test creates its parts or assemblies, writes them into a temporary folder, parses the file with
 * ReadJson, follows indices from nodes to meshes, accessors and materials, and ends with a
 * validity check of the written files. Nodes are addressed by fixed position, so the expectations
 * depend on a parent being written before its children and siblings keeping their order. Model
 * lengths are a thousand times those in the file: 1000 in a model is expected as 1.0. Several
 * tests repeat the same checks with Draco compression on and off, since the JSON structure should
 * not depend on it.
 */
#include "ExportTestSupport.hxx"
#include "PngImage.hxx"
#include "TriangleCollector.hxx"

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_TextureSet.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace orbel;
using namespace orbel::test;

namespace {

// glTF's component type codes of index accessors.
const unsigned UnsignedShort = 5123;
const unsigned UnsignedInt = 5125;

// Takes model units, so Translation(2000, 0, 0) is expected in the file as a node translation of
// 2.0.
ModelData_Transformation Translation(double x, double y, double z)
{
    ModelData_Transformation t;
    t.SetTranslationPart(ModelData_Vector(x, y, z));
    return t;
}

// Looks only at the first primitive of the node's mesh. The node must have a "mesh" member,
// because rapidjson asserts on a missing key. The result refers into json, so the document has to
// outlive it.
const rapidjson::Value& PrimitiveOf(const rapidjson::Document& json, const rapidjson::Value& node)
{
    return json["meshes"][node["mesh"].GetUint()]["primitives"][0];
}

// An attribute's value is an index into the top-level "accessors" array, which is why the lookup
// takes the whole document as well as the primitive. An attribute that may be absent has to be
// tested with HasMember first.
const rapidjson::Value& AccessorOf(const rapidjson::Document& json, const rapidjson::Value& primitive,
                                   const char* attribute)
{
    return json["accessors"][primitive["attributes"][attribute].GetUint()];
}

// A triangle with texture coordinates and, when given, vertex colours.
ModelData_IndexedTriangleSet TexturedTriangle(const std::vector<ModelData_Color>& colors = {})
{
    const ModelData_Point corners[] = {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}};
    const ModelData_Point2d uvs[] = {{0, 0}, {1, 0}, {0.25, 0.2}};
    // One index list serves positions, colours and texture coordinates alike, so entry i of each
    // array belongs to corner i.
    const int corner[] = {0, 1, 2};
    ModelData_IndexedTriangleSet triangle;
    triangle.AddCoordinates(corners, 3, corner, 3);
    // Three colours are read from the vector whatever its size, so a caller passes either none or
    // at least three.
    if (!colors.empty()) {
        triangle.AddColors(colors.data(), 3, corner, 3);
    }
    triangle.AddUVCoordinates(uvs, 3, corner, 3);
    return triangle;
}

// A part of the triangle in a colour with one file texture of the given type.
ModelData_Part TexturedPart(const ModelData_IndexedTriangleSet& triangle, const ModelData_Color& color,
                            ModelData_TextureType type, const std::string& path)
{
    // The part carries both a plain colour and a texture. The tests rely on that to see the colour
    // arrive as baseColorFactor whether or not the texture is written.
    ModelData_FileTexture texture;
    texture.SetType(type);
    texture.SetFilePath(Base_UTF16String(path.c_str()));
    ModelData_TextureSet textures;
    textures.Add(texture);
    ModelData_Appearance appearance;
    appearance.Set(color);
    appearance.SetTextureSet(textures);
    auto part = TestPolyPart("textured", {triangle});
    part.SetAppearance(appearance);
    return part;
}

TEST(GLTF_WriterTest, BRepBoxIsMeshedOnWrite)
{
    ModelData_Part part("box");
    // The part gets only a boundary representation and no triangles, so the mesh found in the file
    // has to be produced during the write.
    part.AddRepresentation(ModelData_BRepRepresentation(BRepPrimAPI_MakeBox(1000.0, 2000.0, 3000.0).Shape()));
    TestTempDir folder;
    ASSERT_TRUE(Write(MakeModel({part}), folder.File("box.glb"), false));

    const auto json = ReadJson(folder.File("box.glb"));
    ASSERT_EQ(json["meshes"].Size(), 1u);
    const auto& primitive = PrimitiveOf(json, json["nodes"][0]);
    EXPECT_TRUE(primitive["attributes"].HasMember("NORMAL"));
    // A box has 6 flat faces of 2 triangles each: 12 triangles, or 36 indices.
    EXPECT_EQ(json["accessors"][primitive["indices"].GetUint()]["count"].GetUint(), 12u * 3u);
    const auto& position = AccessorOf(json, primitive, "POSITION");
    EXPECT_FLOAT_EQ(position["max"][1].GetFloat(), 2.0f);
    EXPECT_FLOAT_EQ(position["max"][2].GetFloat(), 3.0f);
    // Meshing stays on the caller's part.
    EXPECT_FALSE(part.PolyRepresentation(ModelData_PolygonalMask).IsNull());
    ORBEL_EXPECT_VALID_GLTF({folder.File("box.glb")});
}

TEST(GLTF_WriterTest, InstancedAssemblySharesTheAccessorsOfItsPart)
{
    // The same part is placed three times below. Its geometry should reach the file once, however
    // many nodes use it.
    const auto part = TestPolyPart("bolt", {MakeBoxMesh(10.0)});
    ModelData_Assembly assembly("frame");
    ModelData_Transformation turned;
    turned.SetRotation(ModelData_Axis1Placement(ModelData_Point(0, 0, 0), ModelData_Direction(0, 0, 1)), M_PI / 2);
    turned.SetTranslationPart(ModelData_Vector(0.0, 3000.0, 0.0));
    assembly.AddInstance(part, Translation(1000.0, 0.0, 0.0), "first");
    assembly.AddInstance(part, Translation(2000.0, 0.0, 0.0), "second");
    assembly.AddInstance(part, turned, "third");
    for (const bool draco : {false, true}) {
        // Declared inside the loop, so each pass writes into a folder of its own and cannot read
        // the file left by the other pass.
        TestTempDir folder;
        ASSERT_TRUE(Write(MakeModel({assembly}), folder.File("frame.glb"), draco));

        const auto json = ReadJson(folder.File("frame.glb"));
        // Node 0 is the assembly and nodes 1 to 3 are its instances in the order they were added.
        // The size is asserted first because the lines below index into the array.
        ASSERT_EQ(json["nodes"].Size(), 4u);
        EXPECT_STREQ(json["nodes"][0]["name"].GetString(), "frame");
        ASSERT_EQ(json["nodes"][0]["children"].Size(), 3u);
        EXPECT_EQ(json["meshes"].Size(), 3u);
        // Collects the accessor pair of each instance as text such as "0/1". A set drops
        // duplicates, so a final size of 1 means that all three meshes refer to the same positions
        // and the same indices.
        std::set<std::string> positions;
        for (unsigned i = 1; i <= 3; ++i) {
            const auto& primitive = PrimitiveOf(json, json["nodes"][i]);
            positions.insert(std::to_string(primitive["attributes"]["POSITION"].GetUint()) + "/" +
                             std::to_string(primitive["indices"].GetUint()));
        }
        EXPECT_EQ(positions.size(), 1u);
        // One accessor for the positions and one for the indices. A second copy of the geometry,
        // or an additional attribute, would raise the count.
        EXPECT_EQ(json["accessors"].Size(), 2u);
        // The node is named after the part, not after the instance, which was added as "second".
        EXPECT_STREQ(json["nodes"][2]["name"].GetString(), "bolt");
        EXPECT_FLOAT_EQ(json["nodes"][2]["translation"][0].GetFloat(), 2.0f);
        // glTF stores a rotation as a quaternion x, y, z, w. For a turn by an angle about Z, the z
        // component is the sine of half the angle, here sin(45°), about 0.7071.
        EXPECT_FLOAT_EQ(json["nodes"][3]["rotation"][2].GetFloat(), static_cast<float>(std::sin(M_PI / 4)));
        EXPECT_FLOAT_EQ(json["nodes"][3]["translation"][1].GetFloat(), 3.0f);
        ORBEL_EXPECT_VALID_GLTF({folder.File("frame.glb")});
    }
}

TEST(GLTF_WriterTest, PolylinesBecomeLineSegments)
{
    // The first line has four points and so three segments. The second has a single point, which
    // makes no segment and must add nothing to the file.
    const auto lines = MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(1500, -250, 0),
                                       ModelData_Point(1500, 0, 0), ModelData_Point(0, 0, 1000)},
                                      {ModelData_Point(0, 0, 0)}});
    TestTempDir folder;
    ASSERT_TRUE(Write(MakeModel({TestPolyPart("wire", {lines})}), folder.File("wire.gltf")));

    const auto json = ReadJson(folder.File("wire.gltf"));
    const auto& primitive = PrimitiveOf(json, json["nodes"][0]);
    // Mode 1 is glTF's LINES, where each pair of vertices is a separate segment. Without indices
    // the inner points are repeated: 3 segments times 2 ends gives the 6 positions expected below.
    EXPECT_EQ(primitive["mode"].GetInt(), 1);
    EXPECT_FALSE(primitive.HasMember("indices"));
    const auto& position = AccessorOf(json, primitive, "POSITION");
    EXPECT_EQ(position["count"].GetUint(), 6u);
    EXPECT_FLOAT_EQ(position["min"][1].GetFloat(), -0.25f);
    EXPECT_FLOAT_EQ(position["max"][0].GetFloat(), 1.5f);
    ORBEL_EXPECT_VALID_GLTF({folder.File("wire.gltf")});
}

TEST(GLTF_WriterTest, ColoursAndATexture)
{
    TestTempDir folder;
    // The image is put on disk before anything is written, as the part knows it only by its path.
    folder.Write("red.png", MakePng(4, 255, 0, 0));

    const auto part =
        TexturedPart(TexturedTriangle({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}}),
                     ModelData_Color(0.2f, 0.4f, 0.6f, 1.0f), ModelData_TT_BaseColor, folder.File("red.png"));

    for (const bool draco : {false, true}) {
        ASSERT_TRUE(Write(MakeModel({part}), folder.File("painted.glb"), draco));
        const auto json = ReadJson(folder.File("painted.glb"));
        const auto& primitive = PrimitiveOf(json, json["nodes"][0]);
        // Four components, because the vertex colours carry alpha; the third corner has 0.5.
        EXPECT_STREQ(AccessorOf(json, primitive, "COLOR_0")["type"].GetString(), "VEC4");
        const auto& material = json["materials"][primitive["material"].GetUint()];
        EXPECT_STREQ(material["alphaMode"].GetString(), "MASK");
        EXPECT_TRUE(material["doubleSided"].GetBool());
        EXPECT_FLOAT_EQ(material["pbrMetallicRoughness"]["baseColorFactor"][1].GetFloat(), 0.4f);
        // A material reaches its image in two steps: baseColorTexture holds an index into
        // "textures", and that entry's "source" is an index into "images".
        const auto& baseTexture = material["pbrMetallicRoughness"]["baseColorTexture"];
        const auto& gltfTexture = json["textures"][baseTexture["index"].GetUint()];
        const std::string uri = json["images"][gltfTexture["source"].GetUint()]["uri"].GetString();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. It shows that the image is embedded as base64 and not referred to by the
        // path of red.png.
        EXPECT_EQ(uri.rfind("data:image/png;base64,", 0), 0u);
        EXPECT_TRUE(gltfTexture.HasMember("sampler"));
        ORBEL_EXPECT_VALID_GLTF({folder.File("painted.glb")});
    }
}

TEST(GLTF_WriterTest, ExtrasOfEveryKind)
{
    ModelData_PropertyTable instanceProperties;
    instanceProperties.Add("count", 3);
    instanceProperties.Add("shared", 1);
    ModelData_PropertyTable partProperties;
    // 2 to the power of 40 does not fit in 32 bits, so the value survives only if it is written as
    // a 64-bit integer.
    partProperties.Add("big", 1LL << 40);
    partProperties.Add("ratio", 0.5f);
    partProperties.Add("length", 12.25);
    partProperties.Add("label",
                       Base_UTF16String("fl\xC3\xBC"
                                        "gel"));
    partProperties.Add("made", ModelData_PropertyTable::TimeType{86400 * 365});
    // Slash and tilde have a special meaning in JSON Pointer paths. The key must still arrive as
    // one literal member name, not as nested objects.
    partProperties.Add("a/b~c", ModelData_Point(1, 2, 3));
    partProperties.Add("bounds", ModelData_Box(ModelData_Point(0, 0, 0), ModelData_Point(4, 5, 6)));
    partProperties.Add("shared", 2.5);

    auto part = TestPolyPart("tagged", {MakeBoxMesh(10.0)});
    part.AddProperties(partProperties);
    ModelData_Assembly root("root");
    // The properties are attached to the instance that AddInstance returns, while partProperties
    // sit on the part. Both tables are expected merged in the extras of the one node written for
    // them.
    root.AddInstance(part, Translation(0, 0, 1), "").AddProperties(instanceProperties);
    TestTempDir folder;
    ASSERT_TRUE(Write(MakeModel({root}), folder.File("tagged.gltf")));

    const auto json = ReadJson(folder.File("tagged.gltf"));
    EXPECT_FALSE(json["nodes"][0].HasMember("extras"));
    const auto& extras = json["nodes"][1]["extras"];
    EXPECT_EQ(extras["count"].GetInt(), 3);
    EXPECT_EQ(extras["big"].GetInt64(), 1LL << 40);
    EXPECT_DOUBLE_EQ(extras["ratio"].GetDouble(), 0.5);
    EXPECT_DOUBLE_EQ(extras["length"].GetDouble(), 12.25);
    EXPECT_STREQ(extras["label"].GetString(),
                 "fl\xC3\xBC"
                 "gel");
    // Only the length is checked: 19 characters, as in a date and time of the form
    // 1971-01-01T00:00:00. The value itself is not compared.
    EXPECT_EQ(std::string(extras["made"].GetString()).size(), 19u);
    ASSERT_TRUE(extras["a/b~c"].IsArray());
    EXPECT_DOUBLE_EQ(extras["a/b~c"][2].GetDouble(), 3.0);
    EXPECT_STREQ(extras["bounds"].MemberBegin()->name.GetString(), "min");
    // Property values are not scaled as geometry is: the corner's y of 5 stays 5.0 and does not
    // become 0.005.
    EXPECT_DOUBLE_EQ(extras["bounds"]["max"][1].GetDouble(), 5.0);
    // The element's table is visited after the instance's.
    EXPECT_DOUBLE_EQ(extras["shared"].GetDouble(), 2.5);
    ORBEL_EXPECT_VALID_GLTF({folder.File("tagged.gltf")});
}

TEST(GLTF_WriterTest, MirroredInstanceKeepsItsFacesOnReadBack)
{
    ModelData_Transformation mirror;
    mirror.SetRotation(ModelData_Axis1Placement(ModelData_Point(0, 0, 0), ModelData_Direction(1, 0, 0)), M_PI / 2);
    // A factor of -1 negates all three axes. That flips the handedness of space, so together with
    // the rotation the placement is a mirroring that no rotation alone could express.
    mirror.SetScaleFactor(-1.0);
    mirror.SetTranslationPart(ModelData_Vector(0, 0, 2000));
    ModelData_Assembly pair("pair");
    pair.AddInstance(TestPolyPart("leaf", {MakeBoxMesh(1000.0)}), mirror, "mirrored");
    const auto model = MakeModel({pair});
    for (const bool draco : {false, true}) {
        TestTempDir folder;
        ASSERT_TRUE(Write(model, folder.File("pair.glb"), draco));
        const auto json = ReadJson(folder.File("pair.glb"));
        // The mirroring is kept in the node's scale, so the mesh itself need not be changed for
        // it.
        EXPECT_FLOAT_EQ(json["nodes"][1]["scale"][0].GetFloat(), -1.0f);
        // A placement that mirrors turns the faces inside out; the reader turns
        // them back, as glTF viewers do.
        ExpectSameTriangles(Reversed(Triangles(model)), ReadTriangles(folder.File("pair.glb")), "mirrored");
        ORBEL_EXPECT_VALID_GLTF({folder.File("pair.glb")});
    }
}

TEST(GLTF_WriterTest, YUpIsAppliedOncePerWrite)
{
    // The line runs along Z only, so turning the up axis moves its whole length from z to y.
    const auto lines = MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(0, 0, 1000)}});
    const auto model = MakeModel({TestPolyPart("mast", {lines})});
    TestTempDir folder;
    GLTF_Writer writer;
    writer.Parameters().UseOYAsUpAxis() = true;
    ASSERT_TRUE(writer.Transfer(model));
    // One transfer is followed by two writes. If the turn were applied again to already turned
    // data, the end point would go from (0, 1, 0) to (0, 0, -1), and the largest y in the second
    // file would be 0 instead of 1.
    for (const char* name : {"first.glb", "second.glb"}) {
        ASSERT_TRUE(writer.WriteFile(Base_UTF16String(folder.File(name).c_str())));
        const auto json = ReadJson(folder.File(name));
        const auto& position = AccessorOf(json, PrimitiveOf(json, json["nodes"][0]), "POSITION");
        EXPECT_FLOAT_EQ(position["max"][1].GetFloat(), 1.0f) << name;
        EXPECT_FLOAT_EQ(position["max"][2].GetFloat(), 0.0f) << name;
    }
    ORBEL_EXPECT_VALID_GLTF({folder.File("first.glb"), folder.File("second.glb")});
}

}

namespace {

ModelData_PMITable Annotation(const char* name)
{
    ModelData_PMITable table{Base_UTF16String(name)};
    table.AddGraphicalElement(MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(100, 0, 0)}}));
    return table;
}

TEST(GLTF_WriterTest, NodesOfPartsShapesAndPMI)
{
    // The part has no name of its own, so its node is expected to take the name of the instance.
    // Its three boxes are separate shapes.
    auto shapes = TestPolyPart("", {MakeBoxMesh(1.0), MakeBoxMesh(2.0), MakeBoxMesh(3.0)});
    ModelData_Assembly assembly("housing");
    assembly.SetPMI(Annotation("datum"));
    assembly.AddInstance(shapes, ModelData_Transformation(), "named by instance");
    ModelData_Assembly root("root");
    ModelData_Instance placed = root.AddInstance(assembly, Translation(0, 0, 5000), "placed");
    // Set on the local variable after the instance was added. The "note" node expected below
    // therefore depends on this object sharing its data with the instance held by root.
    placed.SetPMI(Annotation("note"));

    TestTempDir folder;
    GLTF_Writer writer;
    writer.Parameters().WritePMI() = true;
    ASSERT_TRUE(Write(MakeModel({root}), folder.File("pmi.glb"), writer));

    const auto json = ReadJson(folder.File("pmi.glb"));
    const auto& nodes = json["nodes"];
    auto name = [&](unsigned i) { return std::string(nodes[i]["name"].GetString()); };
    // root, the wrapper (placed like the instance), the instance's PMI, the
    // assembly's PMI, the assembly, the part and its three shapes.
    ASSERT_EQ(nodes.Size(), 9u);
    EXPECT_EQ(name(1), "housing");
    EXPECT_FLOAT_EQ(nodes[1]["translation"][2].GetFloat(), 5.0f);
    // The children are the two annotation nodes and the assembly's own node.
    ASSERT_EQ(nodes[1]["children"].Size(), 3u);
    EXPECT_EQ(name(2), "note");
    EXPECT_EQ(name(3), "datum");
    EXPECT_EQ(name(4), "housing");
    // The wrapper already carries the placement. Repeating it here would move the assembly by 10
    // instead of 5.
    EXPECT_FALSE(nodes[4].HasMember("translation"));
    EXPECT_EQ(name(5), "named by instance");
    // A part of several shapes has no mesh itself; each shape gets a child node, here nodes 6 to
    // 8.
    EXPECT_FALSE(nodes[5].HasMember("mesh"));
    ASSERT_EQ(nodes[5]["children"].Size(), 3u);
    for (unsigned i = 6; i < 9; ++i) {
        EXPECT_TRUE(nodes[i].HasMember("mesh"));
    }
    EXPECT_EQ(json["meshes"][nodes[2]["mesh"].GetUint()]["primitives"][0]["mode"].GetInt(), 1);
    ORBEL_EXPECT_VALID_GLTF({folder.File("pmi.glb")});
}

// Each shape of a PMI part gets a child node of its own, without material.
TEST(GLTF_WriterTest, PMIPartOfSeveralShapes)
{
    ModelData_PMITable table{Base_UTF16String("notes")};
    table.AddGraphicalElement(MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(100, 0, 0)}}));
    table.AddGraphicalElement(MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(0, 200, 0)}}));
    auto part = TestPolyPart("box", {MakeBoxMesh(1000.0)});
    part.SetPMI(table);
    // The colour gives the box a material, so its absence from the annotation lines shows that the
    // part's appearance is not passed on to them.
    ModelData_Appearance red;
    red.Set(ModelData_Color(1, 0, 0, 1));
    part.SetAppearance(red);

    TestTempDir folder;
    GLTF_Writer writer;
    writer.Parameters().WritePMI() = true;
    ASSERT_TRUE(Write(MakeModel({part}), folder.File("notes.glb"), writer));

    const auto json = ReadJson(folder.File("notes.glb"));
    const auto& nodes = json["nodes"];
    // The wrapper, the PMI part, its two shapes and the part.
    ASSERT_EQ(nodes.Size(), 5u);
    EXPECT_STREQ(nodes[1]["name"].GetString(), "notes");
    EXPECT_FALSE(nodes[1].HasMember("mesh"));
    ASSERT_EQ(nodes[1]["children"].Size(), 2u);
    for (unsigned i = 2; i < 4; ++i) {
        const auto& primitive = PrimitiveOf(json, nodes[i]);
        EXPECT_EQ(primitive["mode"].GetInt(), 1);
        EXPECT_FALSE(primitive.HasMember("material"));
    }
    EXPECT_TRUE(PrimitiveOf(json, nodes[4]).HasMember("material"));
    ORBEL_EXPECT_VALID_GLTF({folder.File("notes.glb")});
}

}

namespace {

// A fan around the first vertex: every vertex is used, none repeats.
ModelData_IndexedTriangleSet Fan(int vertices)
{
    // Vertex 0 is the centre and the others lie on a circle of radius 1000. With 4 vertices they
    // sit at 90, 180 and 270 degrees, giving the triangles (0, 1, 2) and (0, 2, 3). In general
    // there are vertices - 2 triangles, so at least 3 vertices are needed to get any.
    std::vector<ModelData_Point> points{ModelData_Point(0, 0, 0)};
    for (int i = 1; i < vertices; ++i) {
        const double angle = 2.0 * M_PI * i / vertices;
        points.emplace_back(1000.0 * std::cos(angle), 1000.0 * std::sin(angle), 0.0);
    }
    std::vector<int> indices;
    // Each step uses vertex i + 1 too, so the loop stops while that is still a valid index. The
    // fan is left open between the last vertex and the first one on the circle.
    for (int i = 1; i + 1 < vertices; ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    ModelData_IndexedTriangleSet fan;
    fan.AddCoordinates(points.data(), vertices, indices.data(), static_cast<int>(indices.size()));
    return fan;
}

struct IndexTypeCase
{
    int vertices;
    bool draco;
    unsigned componentType;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// IndexTypeCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const IndexTypeCase& c, std::ostream* os)
{
    *os << c.vertices << " vertices" << (c.draco ? " with Draco" : "");
}

// Empty, but TEST_P needs a fixture class that carries the parameter type.
class GLTF_WriterIndexTypeTest : public testing::TestWithParam<IndexTypeCase>
{ };

// With 65535 vertices the largest index is 65534, which fits in 16 bits. One more vertex would
// need index 65535, which glTF reserves as the primitive restart value, so 32-bit indices take
// over there.
TEST_P(GLTF_WriterIndexTypeTest, SixteenBitsUpTo65535Vertices)
{
    const IndexTypeCase& c = GetParam();
    TestTempDir folder;
    ASSERT_TRUE(Write(MakeModel({TestPolyPart("fan", {Fan(c.vertices)})}), folder.File("fan.glb"), c.draco));

    const auto json = ReadJson(folder.File("fan.glb"));
    const auto& primitive = PrimitiveOf(json, json["nodes"][0]);
    const auto& indices = json["accessors"][primitive["indices"].GetUint()];
    EXPECT_EQ(indices["componentType"].GetUint(), c.componentType);
    EXPECT_EQ(indices["count"].GetUint(), 3u * (c.vertices - 2));
    // The fan has no repeated or unused vertices, so the count must match exactly; merging or
    // splitting vertices would show here.
    EXPECT_EQ(AccessorOf(json, primitive, "POSITION")["count"].GetInt(), c.vertices);
    EXPECT_EQ(primitive.HasMember("extensions"), c.draco);
    // Draco keeps the indices inside its compressed data, so a plain buffer view is checked only
    // without it. The view must hold the indices and nothing else: 6 bytes for 3 vertices, and 4 *
    // 196602 = 786408 bytes for 65536.
    if (!c.draco) {
        const unsigned bytesPerIndex = c.componentType == UnsignedShort ? 2 : 4;
        EXPECT_EQ(json["bufferViews"][indices["bufferView"].GetUint()]["byteLength"].GetUint(),
                  bytesPerIndex * indices["count"].GetUint());
    }
    ORBEL_EXPECT_VALID_GLTF({folder.File("fan.glb")});
}

// The smallest fan and the two sizes on either side of the switch, each with and without Draco.
INSTANTIATE_TEST_SUITE_P(Cases, GLTF_WriterIndexTypeTest,
                         testing::Values(IndexTypeCase{3, false, UnsignedShort}, IndexTypeCase{3, true, UnsignedShort},
                                         IndexTypeCase{65535, false, UnsignedShort},
                                         IndexTypeCase{65535, true, UnsignedShort},
                                         IndexTypeCase{65536, false, UnsignedInt},
                                         IndexTypeCase{65536, true, UnsignedInt}));

}

namespace {

TEST(GLTF_WriterTest, NoTexturesWhenNotAsked)
{
    TestTempDir folder;
    folder.Write("red.png", MakePng(2, 255, 0, 0));
    // The part does refer to an existing image, so only the writer's parameter can keep the
    // texture out of the file.
    const auto part = TexturedPart(TexturedTriangle(), ModelData_Color(0.2f, 0.4f, 0.6f, 1.0f), ModelData_TT_BaseColor,
                                   folder.File("red.png"));

    GLTF_Writer writer;
    writer.Parameters().WriteTextures() = false;
    ASSERT_TRUE(Write(MakeModel({part}), folder.File("plain.glb"), writer));
    const auto json = ReadJson(folder.File("plain.glb"));
    // The members must be missing altogether, as glTF does not allow these top-level arrays to be
    // empty.
    for (const char* member : {"images", "samplers", "textures"}) {
        EXPECT_FALSE(json.HasMember(member)) << member;
    }
    const auto& material = json["materials"][PrimitiveOf(json, json["nodes"][0])["material"].GetUint()];
    EXPECT_FALSE(material["pbrMetallicRoughness"].HasMember("baseColorTexture"));
    EXPECT_FLOAT_EQ(material["pbrMetallicRoughness"]["baseColorFactor"][2].GetFloat(), 0.6f);
    // Opaque, glTF's default, rather than the mask of a textured material.
    EXPECT_FALSE(material.HasMember("alphaMode"));
    // The coordinates are geometry and stay.
    EXPECT_TRUE(PrimitiveOf(json, json["nodes"][0])["attributes"].HasMember("TEXCOORD_0"));
    ORBEL_EXPECT_VALID_GLTF({folder.File("plain.glb")});
}

// glTF multiplies an emissive texture by the emissive factor.
TEST(GLTF_WriterTest, EmissiveTextureShowsAndNoneGlows)
{
    TestTempDir folder;
    folder.Write("glow.png", MakePng(2, 255, 128, 0));
    // An empty list stands for a material expected to have no emissiveFactor member.
    const std::pair<ModelData_TextureType, std::vector<double>> cases[] = {{ModelData_TT_Emissive, {1, 1, 1}},
                                                                           {ModelData_TT_BaseColor, {}}};
    for (const auto& [type, factor] : cases) {
        const auto part = TexturedPart(TexturedTriangle(), ModelData_Color(1, 1, 1), type, folder.File("glow.png"));
        ASSERT_TRUE(Write(MakeModel({part}), folder.File("lamp.glb")));

        const auto json = ReadJson(folder.File("lamp.glb"));
        const auto& material = json["materials"][0];
        // Stays empty when the member is absent, so the single comparison below covers both a
        // missing factor and wrong values.
        std::vector<double> written;
        if (material.HasMember("emissiveFactor")) {
            for (const auto& component : material["emissiveFactor"].GetArray()) {
                written.push_back(component.GetDouble());
            }
        }
        // Without an emissive texture the factor keeps glTF's default, black.
        EXPECT_EQ(written, factor) << type;
        EXPECT_EQ(material.HasMember("emissiveTexture"), !factor.empty()) << type;
        ORBEL_EXPECT_VALID_GLTF({folder.File("lamp.glb")});
    }
}

}
