// Faults that only the writer can show, one row each: the model, the writer's
// settings, the target and what the write must give.
#include "ExportTestSupport.hxx"
#include "PngImage.hxx"

#include <ModelData_BRepRepresentationSelector.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_TextureSet.hxx>

#include <gltfkit/GLTFException.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using namespace orbel;
using namespace orbel::test;

namespace {

enum class Outcome
{
    Written,
    Refused,
    Throws
};

struct WriteCase
{
    std::string name;
    std::function<ModelData_Model(const TestTempDir&)> model;
    std::function<void(GLTF_Writer&)> configure;
    std::string target;
    Outcome outcome;
    std::vector<std::string> files;
    std::function<void(const rapidjson::Document&)> check;
    bool validate = true;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

void NoSettings(GLTF_Writer&) { }
void NoCheck(const rapidjson::Document&) { }

ModelData_Model BoxModel(const TestTempDir&)
{
    return MakeModel({MakePart("box", {MakeBoxMesh(1000.0)})});
}

ModelData_IndexedTriangleSet Triangle(bool withUVs)
{
    const ModelData_Point corners[] = {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}};
    const ModelData_Point2d uvs[] = {{0, 0}, {1, 0}, {0, 1}};
    const int corner[] = {0, 1, 2};
    ModelData_IndexedTriangleSet triangle;
    triangle.AddCoordinates(corners, 3, corner, 3);
    if (withUVs) {
        triangle.AddUVCoordinates(uvs, 3, corner, 3);
    }
    return triangle;
}

using Normal = internal::ModelData_BaseVector<float>;

// A triangle with the given normals and colours, when there are any.
ModelData_Model TriangleWith(const std::vector<Normal>& normals, const std::vector<ModelData_Color>& colors)
{
    const ModelData_Point corners[] = {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}};
    const int corner[] = {0, 1, 2};
    ModelData_IndexedTriangleSet triangle;
    triangle.AddCoordinates(corners, 3, corner, 3);
    if (!normals.empty()) {
        triangle.AddNormals(normals.data(), 3, corner, 3);
    }
    if (!colors.empty()) {
        triangle.AddColors(colors.data(), 3, corner, 3);
    }
    return MakeModel({MakePart("shaded", {triangle})});
}

const rapidjson::Value& AttributeAccessor(const rapidjson::Document& json, const char* attribute)
{
    return json["accessors"][json["meshes"][0]["primitives"][0]["attributes"][attribute].GetUint()];
}

void Plain(GLTF_Writer& w)
{
    w.Parameters().UseDracoCompression() = false;
}

ModelData_Appearance Textured(const std::string& path)
{
    ModelData_FileTexture texture;
    texture.SetType(ModelData_TT_BaseColor);
    texture.SetFilePath(Base_UTF16String(path.c_str()));
    ModelData_TextureSet textures;
    textures.Add(texture);
    ModelData_Appearance appearance;
    appearance.Set(ModelData_Color(1, 1, 1));
    appearance.SetTextureSet(textures);
    return appearance;
}

ModelData_Model TexturedPart(const TestTempDir& folder, const std::string& imageName, const std::string& bytes)
{
    folder.Write(imageName, bytes);
    auto part = MakePart("textured", {Triangle(true)});
    part.SetAppearance(Textured(folder.File(imageName)));
    return MakeModel({part});
}

ModelData_Model PartWithProperty(double value)
{
    ModelData_PropertyTable properties;
    properties.Add("value", value);
    auto part = MakePart("box", {MakeBoxMesh(1000.0)});
    part.AddProperties(properties);
    return MakeModel({part});
}

const rapidjson::Value& FirstPrimitive(const rapidjson::Document& json, unsigned mesh = 0)
{
    return json["meshes"][mesh]["primitives"][0];
}

std::string FirstImageUri(const rapidjson::Document& json)
{
    return json["images"][0]["uri"].GetString();
}

std::vector<WriteCase> Cases()
{
    using F = GLTF_WriterParameters::GLTFFormatType;
    std::vector<WriteCase> cases;

    cases.push_back({"UnknownFormatAndExtension",
                     BoxModel,
                     [](GLTF_Writer& w) { w.Parameters().GLTFFormat() = static_cast<F>(7); },
                     "model.out",
                     Outcome::Refused,
                     {},
                     NoCheck});
    cases.push_back({"UnknownFormatWithGlbTarget",
                     BoxModel,
                     [](GLTF_Writer& w) { w.Parameters().GLTFFormat() = static_cast<F>(7); },
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     NoCheck});

    cases.push_back({"StaleInstanceDataIsDropped",
                     [](const TestTempDir&) {
                         ModelData_Transformation moved;
                         moved.SetTranslationPart(ModelData_Vector(5000, 0, 0));
                         ModelData_Instance empty(ModelData_Part("empty"), "ghost");
                         empty.SetTransformation(moved);
                         ModelData_PropertyTable properties;
                         properties.Add("stale", 1);
                         empty.AddProperties(properties);
                         ModelData_PMITable note{Base_UTF16String("note")};
                         const ModelData_Point ends[] = {{0, 0, 0}, {1, 0, 0}};
                         note.AddGraphicalElement(MakePolyLines({{ends[0], ends[1]}}));
                         empty.SetPMI(note);
                         return MakeModel({empty, MakePart("box", {MakeBoxMesh(1000.0)})});
                     },
                     [](GLTF_Writer& w) { w.Parameters().WritePMI() = true; },
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         ASSERT_EQ(json["nodes"].Size(), 1u);
                         EXPECT_STREQ(json["nodes"][0]["name"].GetString(), "box");
                         EXPECT_FALSE(json["nodes"][0].HasMember("translation"));
                         EXPECT_FALSE(json["nodes"][0].HasMember("extras"));
                     }});

    const auto nothingToDraw = [] {
        ModelData_IndexedTriangleSet noTriangle;
        const ModelData_Point corners[] = {{0, 0, 0}, {1, 0, 0}};
        noTriangle.AddCoordinates(corners, 2, nullptr, 0);
        return std::vector<ModelData_PolyVertexSet>{MakePolyLines({{ModelData_Point(0, 0, 0)}, {}}), noTriangle};
    };
    cases.push_back({"OnlyShapesWithoutSegmentOrTriangle",
                     [nothingToDraw](const TestTempDir&) { return MakeModel({MakePart("flat", nothingToDraw())}); },
                     NoSettings,
                     "model.glb",
                     Outcome::Refused,
                     {},
                     NoCheck});
    cases.push_back({"ShapesWithoutSegmentOrTriangleGetNoMesh",
                     [nothingToDraw](const TestTempDir&) {
                         return MakeModel({MakePart("flat", nothingToDraw()), MakePart("box", {MakeBoxMesh(1.0)})});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) { EXPECT_EQ(json["meshes"].Size(), 1u); }});

    cases.push_back({"DegenerateTrianglesAreWrittenPlainly",
                     [](const TestTempDir&) {
                         const ModelData_Point corners[] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
                         ModelData_IndexedTriangleSet degenerate;
                         degenerate.AddCoordinates(corners, 3);
                         return MakeModel({MakePart("dot", {degenerate})});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         const auto& primitive = FirstPrimitive(json);
                         EXPECT_FALSE(primitive.HasMember("extensions"));
                         EXPECT_TRUE(primitive.HasMember("indices"));
                         EXPECT_EQ(json["accessors"][primitive["attributes"]["POSITION"].GetUint()]["count"], 3u);
                     },
                     // A triangle whose corners coincide is only worth a warning.
                     true});

    cases.push_back({"CancelledWriteWritesNothing",
                     BoxModel,
                     [](GLTF_Writer& w) {
                         w.ProgressStatus().SetObserver([](const Base_ProgressStatus& s) {
                             if (s.Value() > 0.0f) {
                                 s.Cancel();
                             }
                         });
                     },
                     "model.glb",
                     Outcome::Refused,
                     {},
                     NoCheck});

    cases.push_back({"NoTextureSlotWithoutTextureCoordinates",
                     [](const TestTempDir& folder) {
                         folder.Write("red.png", MakePng(2, 255, 0, 0));
                         auto part = MakePart("mixed", {Triangle(true), Triangle(false)});
                         part.SetAppearance(Textured(folder.File("red.png")));
                         return MakeModel({part});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb", "red.png"},
                     [](const rapidjson::Document& json) {
                         ASSERT_EQ(json["materials"].Size(), 2u);
                         const auto& textured = json["materials"][FirstPrimitive(json, 0)["material"].GetUint()];
                         const auto& plain = json["materials"][FirstPrimitive(json, 1)["material"].GetUint()];
                         EXPECT_TRUE(textured["pbrMetallicRoughness"].HasMember("baseColorTexture"));
                         EXPECT_FALSE(plain.HasMember("pbrMetallicRoughness") &&
                                      plain["pbrMetallicRoughness"].HasMember("baseColorTexture"));
                     }});

    cases.push_back({"TimeOutsideTheCalendarKeepsItsSeconds",
                     [](const TestTempDir&) {
                         ModelData_PropertyTable properties;
                         properties.Add("when", ModelData_PropertyTable::TimeType{std::numeric_limits<int64_t>::max()});
                         auto part = MakePart("box", {MakeBoxMesh(1.0)});
                         part.AddProperties(properties);
                         return MakeModel({part});
                     },
                     NoSettings,
                     "model.gltf",
                     Outcome::Written,
                     {"model.bin", "model.gltf"},
                     [](const rapidjson::Document& json) {
                         EXPECT_STREQ(json["nodes"][0]["extras"]["when"].GetString(), "9223372036854775807");
                     }});

    cases.push_back(
        {"NotANumberInExtrasIsNull",
         [](const TestTempDir&) { return PartWithProperty(std::nan("")); },
         NoSettings,
         "model.glb",
         Outcome::Written,
         {"model.glb"},
         [](const rapidjson::Document& json) { EXPECT_TRUE(json["nodes"][0]["extras"]["value"].IsNull()); }});
    cases.push_back({"NotANumberInPositionsFailsLoudly",
                     [](const TestTempDir&) {
                         const ModelData_Point corners[] = {{std::nan(""), 0, 0}, {1, 0, 0}, {0, 1, 0}};
                         ModelData_IndexedTriangleSet triangle;
                         triangle.AddCoordinates(corners, 3);
                         return MakeModel({MakePart("bad", {triangle})});
                     },
                     [](GLTF_Writer& w) { w.Parameters().UseDracoCompression() = false; },
                     "model.glb",
                     Outcome::Throws,
                     {},
                     NoCheck});

    cases.push_back({"NormalsAreWrittenUnitLength",
                     [](const TestTempDir&) {
                         return TriangleWith({{0, 0, 2}, {0, 0, 3}, {0, 0, 0.5f}}, {});
                     },
                     Plain,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         EXPECT_EQ(AttributeAccessor(json, "NORMAL")["max"][2].GetDouble(), 1.0);
                         EXPECT_EQ(AttributeAccessor(json, "NORMAL")["min"][2].GetDouble(), 1.0);
                     }});
    for (const auto& [name, settings] : {std::make_pair("Plain", &Plain), std::make_pair("Draco", &NoSettings)}) {
        cases.push_back({std::string("NormalsWithoutDirectionAreLeftOut") + name,
                         [](const TestTempDir&) {
                             return TriangleWith({{0, 0, 1}, {0, 0, 0}, {NAN, 0, 1}}, {});
                         },
                         settings,
                         "model.glb",
                         Outcome::Written,
                         {"model.glb"},
                         [](const rapidjson::Document& json) {
                             EXPECT_FALSE(FirstPrimitive(json)["attributes"].HasMember("NORMAL"));
                         }});
    }
    cases.push_back({"VertexColoursAreClamped",
                     [](const TestTempDir&) {
                         return TriangleWith({}, {{2, 0.5f, 0, 1}, {0, -1, 0, 1}, {0, 0, 1, 1.5f}});
                     },
                     Plain,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         const auto& colors = AttributeAccessor(json, "COLOR_0");
                         EXPECT_EQ(colors["max"][0].GetDouble(), 1.0);
                         EXPECT_EQ(colors["min"][1].GetDouble(), 0.0);
                         EXPECT_EQ(colors["max"][3].GetDouble(), 1.0);
                     }});

    cases.push_back({"TextTargetNamedLikeItsBuffer",
                     BoxModel,
                     [](GLTF_Writer& w) { w.Parameters().GLTFFormat() = GLTF_WriterParameters::Text; },
                     "model.bin",
                     Outcome::Refused,
                     {},
                     NoCheck});

    cases.push_back({"SelectedRepresentationThatIsNotPolygonal",
                     BoxModel,
                     [](GLTF_Writer& w) {
                         w.Parameters().RepresentationSelector() =
                             std::make_shared<ModelData_BRepRepresentationSelector>();
                     },
                     "model.glb",
                     Outcome::Refused,
                     {},
                     NoCheck});

    cases.push_back({"FileTextureWithoutPathAddsNoImage",
                     [](const TestTempDir&) {
                         auto part = MakePart("textured", {Triangle(true)});
                         part.SetAppearance(Textured(""));
                         return MakeModel({part});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         EXPECT_FALSE(json.HasMember("images"));
                         EXPECT_FALSE(json.HasMember("samplers"));
                         EXPECT_FALSE(json.HasMember("textures"));
                     }});

    cases.push_back({"MaterialFactorsStayInRange",
                     [](const TestTempDir&) {
                         ModelData_Appearance appearance;
                         appearance.Set(ModelData_Color(2.0f, -1.0f, std::nanf(""), 1.0f));
                         auto part = MakePart("loud", {MakeBoxMesh(1.0)});
                         part.SetAppearance(appearance);
                         return MakeModel({part});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         const auto& factor = json["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"];
                         EXPECT_EQ(factor[0].GetDouble(), 1.0);
                         EXPECT_EQ(factor[1].GetDouble(), 0.0);
                         EXPECT_EQ(factor[2].GetDouble(), 1.0);
                     }});

    cases.push_back({"PngImageDeclaresItsMediaType",
                     [](const TestTempDir& folder) { return TexturedPart(folder, "tex.png", MakePng(2, 0, 0, 255)); },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb", "tex.png"},
                     [](const rapidjson::Document& json) {
                         EXPECT_EQ(FirstImageUri(json).rfind("data:image/png;base64,", 0), 0u);
                     }});
    cases.push_back({"JpegImageDeclaresItsMediaType",
                     [](const TestTempDir& folder) {
                         return TexturedPart(folder, "tex.jpg", std::string("\xFF\xD8\xFF\xE0 not a whole image"));
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb", "tex.jpg"},
                     [](const rapidjson::Document& json) {
                         EXPECT_EQ(FirstImageUri(json).rfind("data:image/jpeg;base64,", 0), 0u);
                     },
                     false});
    cases.push_back({"OtherImageBytesKeepTheOctetStreamPrefix",
                     [](const TestTempDir& folder) { return TexturedPart(folder, "tex.bmp", "BM not png"); },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb", "tex.bmp"},
                     [](const rapidjson::Document& json) {
                         EXPECT_EQ(FirstImageUri(json).rfind("data:application/octet-stream;base64,", 0), 0u);
                     },
                     false});
    return cases;
}

class GLTF_WriterFaultsTest : public testing::TestWithParam<WriteCase>
{ };

TEST_P(GLTF_WriterFaultsTest, GiveTheExpectedFiles)
{
    const WriteCase& c = GetParam();
    TestTempDir folder;
    const ModelData_Model model = c.model(folder);
    const auto inputs = folder.Files();
    GLTF_Writer writer;
    c.configure(writer);
    ASSERT_TRUE(writer.Transfer(model));
    const Base_UTF16String target(folder.File(c.target).c_str());

    if (c.outcome == Outcome::Throws) {
        EXPECT_THROW(writer.WriteFile(target), Microsoft::glTF::GLTFException);
        return;
    }
    EXPECT_EQ(writer.WriteFile(target), c.outcome == Outcome::Written);
    EXPECT_EQ(folder.Files(), c.outcome == Outcome::Written ? c.files : inputs);
    if (c.outcome != Outcome::Written) {
        return;
    }
    c.check(ReadJson(folder.File(c.target)));
    if (c.validate) {
        ORBEL_EXPECT_VALID_GLTF({folder.File(c.target)});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GLTF_WriterFaultsTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

}
