// Faults that only the writer can show, one row each: the model, the writer's
// settings, the target and what the write must give.
#include "ExportTestSupport.hxx"
#include "PngImage.hxx"
#include "TestChildProcess.hxx"

#include <ModelData_BRepRepresentationSelector.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_TextureSet.hxx>

#include <gltfkit/GLTFException.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orbel;
using namespace orbel::test;

namespace {

// What a write must end in. Written wants WriteFile to return true, Refused wants false with the
// folder unchanged, and Throws wants a GLTFException. The output fault cases further down reuse
// it, but there a child's exit status stands for the return value.
enum class Outcome
{
    Written,
    Refused,
    Throws
};

// One row of the table. The functions are stored and run later in the test body, because a model
// may have to put an image into the test's own folder first.
struct WriteCase
{
    std::string name;
    std::function<ModelData_Model(const TestTempDir&)> model;
    std::function<void(GLTF_Writer&)> configure;
    std::string target;
    Outcome outcome;
    // The whole folder after a Written case, input images included, compared as a vector, so the
    // order counts; the lists here are alphabetical. Refused and Throws cases leave it empty
    // because it isn't read for them.
    std::vector<std::string> files;
    // Gets the parsed JSON of the target, and is called for Written cases only.
    std::function<void(const rapidjson::Document&)> check;
    // Set to false where the embedded image is not a complete picture and the file as a whole
    // could not pass validation. Rows that leave the last value out get true.
    bool validate = true;
};

// GoogleTest finds this by argument lookup and prints the case's name. Without it a failure would
// show the struct as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Leaves the writer's defaults in place. Cases that need uncompressed attributes pass Plain
// instead.
void NoSettings(GLTF_Writer&) { }
void NoCheck(const rapidjson::Document&) { }

ModelData_Model BoxModel(const TestTempDir&)
{
    return MakeModel({TestPolyPart("box", {MakeBoxMesh(1000.0)})});
}

// A right triangle with legs of 1000. One index array serves both positions and texture
// coordinates, so corner i takes uvs[i].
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
    // An empty vector leaves the attribute out altogether. One that is not empty must hold three
    // entries, since the count passed is always 3 and the indices go up to 2.
    if (!normals.empty()) {
        triangle.AddNormals(normals.data(), 3, corner, 3);
    }
    if (!colors.empty()) {
        triangle.AddColors(colors.data(), 3, corner, 3);
    }
    return MakeModel({TestPolyPart("shaded", {triangle})});
}

// Follows the attribute's index into the accessor list: with "NORMAL": 1 in the first primitive,
// the result is accessors[1]. The attribute has to be there, as rapidjson's operator[] asserts on
// a member it can't find.
const rapidjson::Value& AttributeAccessor(const rapidjson::Document& json, const char* attribute)
{
    return json["accessors"][json["meshes"][0]["primitives"][0]["attributes"][attribute].GetUint()];
}

void Plain(GLTF_Writer& w)
{
    w.Parameters().UseDracoCompression() = false;
}

// Builds the nesting from the inside out: a base colour texture, the set that holds it, and the
// appearance that holds the set. Only the path is stored here and no file is created, so the
// caller sees to it that the image exists.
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
    // The image goes into the folder that is checked after the write, so a case built on this must
    // list it among its files.
    folder.Write(imageName, bytes);
    auto part = TestPolyPart("textured", {Triangle(true)});
    part.SetAppearance(Textured(folder.File(imageName)));
    return MakeModel({part});
}

ModelData_Model PartWithProperty(double value)
{
    // The writer puts part properties into the node's extras, so this one is looked up as
    // nodes[0].extras.value.
    ModelData_PropertyTable properties;
    properties.Add("value", value);
    auto part = TestPolyPart("box", {MakeBoxMesh(1000.0)});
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

void NoTextures(const rapidjson::Document& json)
{
    // A glTF texture refers to its image and sampler by index, so when no image is added none of
    // the three lists may be left behind.
    EXPECT_FALSE(json.HasMember("images"));
    EXPECT_FALSE(json.HasMember("samplers"));
    EXPECT_FALSE(json.HasMember("textures"));
}

// A texture image embedded in a GLB, judged by the media type its data URI declares.
WriteCase EmbeddedImageCase(const std::string& name, const std::string& file, const std::string& bytes,
                            const std::string& uriPrefix, bool validate)
{
    // The lambdas capture by value because the case outlives this call. Searching with rfind from
    // position 0 can only match at the very start, so a result of 0 means the URI begins with the
    // prefix.
    return {name,
            [file, bytes](const TestTempDir& folder) { return TexturedPart(folder, file, bytes); },
            NoSettings,
            "model.glb",
            Outcome::Written,
            {"model.glb", file},
            [uriPrefix](const rapidjson::Document& json) { EXPECT_EQ(FirstImageUri(json).rfind(uriPrefix, 0), 0u); },
            validate};
}

std::vector<WriteCase> Cases()
{
    using F = GLTF_WriterParameters::GLTFFormatType;
    // Built when the tests are registered, before any of them runs. No model is made and no file
    // touched until a test calls its case's functions.
    std::vector<WriteCase> cases;

    // Neither the format value nor the extension ".out" tells the writer what to produce. The next
    // case changes only the extension to ".glb" and expects a file, so the extension decides when
    // the format is not a known one.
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

    // The first child is an instance of a part with no shape, loaded with a translation, a
    // property and PMI. It must vanish from the output, and nothing it carried may end up on the
    // box that follows it.
    cases.push_back({"StaleInstanceDataIsDropped",
                     [](const TestTempDir&) {
                         ModelData_Transformation moved;
                         moved.SetTranslationPart(ModelData_Vector(5000, 0, 0));
                         ModelData_Instance empty(ModelData_Part("empty"), "ghost");
                         empty.SetTransformation(moved);
                         ModelData_PropertyTable properties;
                         properties.Add("stale", 1);
                         empty.AddProperties(properties);
                         // The note needs a graphical element, and the case turns WritePMI on, so
                         // that the instance has PMI which could be carried over to the next node.
                         ModelData_PMITable note{Base_UTF16String("note")};
                         const ModelData_Point ends[] = {{0, 0, 0}, {1, 0, 0}};
                         note.AddGraphicalElement(MakePolyLines({{ends[0], ends[1]}}));
                         empty.SetPMI(note);
                         // The order matters: the instance with the leftover data has to come
                         // before the box, or there would be no later node for the data to leak
                         // into.
                         return MakeModel({empty, TestPolyPart("box", {MakeBoxMesh(1000.0)})});
                     },
                     [](GLTF_Writer& w) { w.Parameters().WritePMI() = true; },
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         // An assertion that stops the check, since the lines below read nodes[0].
                         ASSERT_EQ(json["nodes"].Size(), 1u);
                         EXPECT_STREQ(json["nodes"][0]["name"].GetString(), "box");
                         EXPECT_FALSE(json["nodes"][0].HasMember("translation"));
                         EXPECT_FALSE(json["nodes"][0].HasMember("extras"));
                     }});

    // Shapes that hold points but nothing to draw: a line of one point, a line of none, and a
    // triangle set with two points and no indices.
    const auto nothingToDraw = [] {
        ModelData_IndexedTriangleSet noTriangle;
        const ModelData_Point corners[] = {{0, 0, 0}, {1, 0, 0}};
        noTriangle.AddCoordinates(corners, 2, nullptr, 0);
        return std::vector<ModelData_PolyVertexSet>{MakePolyLines({{ModelData_Point(0, 0, 0)}, {}}), noTriangle};
    };
    // With nothing else in the model there is no geometry to write, so the write is refused. The
    // case below adds a box and expects a file again.
    cases.push_back({"OnlyShapesWithoutSegmentOrTriangle",
                     [nothingToDraw](const TestTempDir&) { return MakeModel({TestPolyPart("flat", nothingToDraw())}); },
                     NoSettings,
                     "model.glb",
                     Outcome::Refused,
                     {},
                     NoCheck});
    // The count of 1 is the box's mesh. A mesh for the "flat" part would make it 2.
    cases.push_back(
        {"ShapesWithoutSegmentOrTriangleGetNoMesh",
         [nothingToDraw](const TestTempDir&) {
             return MakeModel({TestPolyPart("flat", nothingToDraw()), TestPolyPart("box", {MakeBoxMesh(1.0)})});
         },
         NoSettings,
         "model.glb",
         Outcome::Written,
         {"model.glb"},
         [](const rapidjson::Document& json) { EXPECT_EQ(json["meshes"].Size(), 1u); }});

    // The settings are the defaults, yet the primitive must have no extensions. Draco compression
    // is declared as a primitive extension, so this says that the writer falls back to plain
    // buffers for a triangle of no extent.
    cases.push_back({"DegenerateTrianglesAreWrittenPlainly",
                     [](const TestTempDir&) {
                         const ModelData_Point corners[] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
                         ModelData_IndexedTriangleSet degenerate;
                         degenerate.AddCoordinates(corners, 3);
                         return MakeModel({TestPolyPart("dot", {degenerate})});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         const auto& primitive = FirstPrimitive(json);
                         EXPECT_FALSE(primitive.HasMember("extensions"));
                         EXPECT_TRUE(primitive.HasMember("indices"));
                         // Three equal corners still give three vertices: they are not merged into
                         // one.
                         EXPECT_EQ(json["accessors"][primitive["attributes"]["POSITION"].GetUint()]["count"], 3u);
                     },
                     // A triangle whose corners coincide is only worth a warning.
                     true});

    cases.push_back({"CancelledWriteWritesNothing",
                     BoxModel,
                     [](GLTF_Writer& w) {
                         // Cancels only once progress has moved past zero, so the write is stopped
                         // after it has begun. The output fault case for cancelling does it at the
                         // first notification instead.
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
                         // One part and one appearance, but only the first triangle has texture
                         // coordinates. The writer therefore has to split the appearance into two
                         // materials, one with the texture slot and one without.
                         auto part = TestPolyPart("mixed", {Triangle(true), Triangle(false)});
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
                         // A material without pbrMetallicRoughness passes as well. HasMember has
                         // to come first, because the lookup after it is valid only when the
                         // member exists.
                         EXPECT_FALSE(plain.HasMember("pbrMetallicRoughness") &&
                                      plain["pbrMetallicRoughness"].HasMember("baseColorTexture"));
                     }});

    cases.push_back({"TimeOutsideTheCalendarKeepsItsSeconds",
                     [](const TestTempDir&) {
                         ModelData_PropertyTable properties;
                         // The largest 64-bit count of seconds, far beyond any date that calendar
                         // conversion can express.
                         properties.Add("when", ModelData_PropertyTable::TimeType{std::numeric_limits<int64_t>::max()});
                         auto part = TestPolyPart("box", {MakeBoxMesh(1.0)});
                         part.AddProperties(properties);
                         return MakeModel({part});
                     },
                     NoSettings,
                     "model.gltf",
                     Outcome::Written,
                     {"model.bin", "model.gltf"},
                     [](const rapidjson::Document& json) {
                         // The value is 2^63 - 1 written out in decimal: when no date can be
                         // formed, the bare number of seconds is kept as a string instead of being
                         // lost.
                         EXPECT_STREQ(json["nodes"][0]["extras"]["when"].GetString(), "9223372036854775807");
                     }});

    // JSON has no notation for NaN. In extras the property stays and its value becomes null, while
    // the next case shows that the same value in a position must stop the write.
    cases.push_back(
        {"NotANumberInExtrasIsNull",
         [](const TestTempDir&) { return PartWithProperty(std::nan("")); },
         NoSettings,
         "model.glb",
         Outcome::Written,
         {"model.glb"},
         [](const rapidjson::Document& json) { EXPECT_TRUE(json["nodes"][0]["extras"]["value"].IsNull()); }});
    // Transfer still has to succeed, as the test asserts it for every case. Only WriteFile may
    // throw.
    cases.push_back({"NotANumberInPositionsFailsLoudly",
                     [](const TestTempDir&) {
                         const ModelData_Point corners[] = {{std::nan(""), 0, 0}, {1, 0, 0}, {0, 1, 0}};
                         ModelData_IndexedTriangleSet triangle;
                         triangle.AddCoordinates(corners, 3);
                         return MakeModel({TestPolyPart("bad", {triangle})});
                     },
                     [](GLTF_Writer& w) { w.Parameters().UseDracoCompression() = false; },
                     "model.glb",
                     Outcome::Throws,
                     {},
                     NoCheck});

    cases.push_back({"NormalsAreWrittenUnitLength",
                     [](const TestTempDir&) {
                         // The lengths are 2, 3 and 0.5, and all three point along z, so each one
                         // must come out as (0, 0, 1).
                         return TriangleWith({{0, 0, 2}, {0, 0, 3}, {0, 0, 0.5f}}, {});
                     },
                     Plain,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         // Element 2 is z. The largest and smallest z both being 1 proves it for
                         // all three normals; left unscaled they would be 3 and 0.5.
                         EXPECT_EQ(AttributeAccessor(json, "NORMAL")["max"][2].GetDouble(), 1.0);
                         EXPECT_EQ(AttributeAccessor(json, "NORMAL")["min"][2].GetDouble(), 1.0);
                     }});
    // Runs the same model with and without Draco, which are separate paths through the writer. The
    // suffix keeps the two test names distinct, as GoogleTest requires.
    for (const auto& [name, settings] : {std::make_pair("Plain", &Plain), std::make_pair("Draco", &NoSettings)}) {
        cases.push_back({std::string("NormalsWithoutDirectionAreLeftOut") + name,
                         [](const TestTempDir&) {
                             // The first normal is good, the second has length zero and the third
                             // contains NaN. One normal without a direction is enough for the
                             // whole attribute to be dropped, since an accessor must cover every
                             // vertex.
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
                         // Each checked channel has one value out of range: red 2, green -1 and
                         // alpha 1.5.
                         return TriangleWith({}, {{2, 0.5f, 0, 1}, {0, -1, 0, 1}, {0, 0, 1, 1.5f}});
                     },
                     Plain,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         const auto& colors = AttributeAccessor(json, "COLOR_0");
                         // Red is 2, 0, 0 and its maximum must be clamped to 1. Green is 0.5, -1,
                         // 0 and its minimum must become 0. Alpha is 1, 1, 1.5 and its maximum
                         // must become 1.
                         EXPECT_EQ(colors["max"][0].GetDouble(), 1.0);
                         EXPECT_EQ(colors["min"][1].GetDouble(), 0.0);
                         EXPECT_EQ(colors["max"][3].GetDouble(), 1.0);
                     }});

    // A text target keeps its data in a .bin file of the same base name, as model.bin beside
    // model.gltf. Here the target itself is model.bin, so the JSON and the buffer would overwrite
    // each other.
    cases.push_back({"TextTargetNamedLikeItsBuffer",
                     BoxModel,
                     [](GLTF_Writer& w) { w.Parameters().GLTFFormat() = GLTF_WriterParameters::Text; },
                     "model.bin",
                     Outcome::Refused,
                     {},
                     NoCheck});

    // The box is given as a mesh, but the selector asks for B-Rep. The write must be refused and
    // not quietly fall back to the mesh.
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
                         auto part = TestPolyPart("textured", {Triangle(true)});
                         part.SetAppearance(Textured(""));
                         return MakeModel({part});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     NoTextures});

    cases.push_back({"EmptyTextureFileAddsNoImage",
                     [](const TestTempDir& folder) { return TexturedPart(folder, "empty.png", ""); },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"empty.png", "model.glb"},
                     NoTextures});

    cases.push_back({"MaterialFactorsStayInRange",
                     [](const TestTempDir&) {
                         ModelData_Appearance appearance;
                         // One component too large, one negative and one NaN, with a valid alpha.
                         appearance.Set(ModelData_Color(2.0f, -1.0f, std::nanf(""), 1.0f));
                         auto part = TestPolyPart("loud", {MakeBoxMesh(1.0)});
                         part.SetAppearance(appearance);
                         return MakeModel({part});
                     },
                     NoSettings,
                     "model.glb",
                     Outcome::Written,
                     {"model.glb"},
                     [](const rapidjson::Document& json) {
                         // 2 is clamped to 1 and -1 to 0. NaN needs its own handling, because it
                         // compares false with both limits and would slip through a plain clamp;
                         // it becomes 1, which is also the glTF default for a factor.
                         const auto& factor = json["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"];
                         EXPECT_EQ(factor[0].GetDouble(), 1.0);
                         EXPECT_EQ(factor[1].GetDouble(), 0.0);
                         EXPECT_EQ(factor[2].GetDouble(), 1.0);
                     }});

    cases.push_back(EmbeddedImageCase("PngImageDeclaresItsMediaType", "tex.png", MakePng(2, 0, 0, 255),
                                      "data:image/png;base64,", true));
    // The bytes begin like a JPEG and then stop being one, which is enough to choose the media
    // type but not to pass validation. The space after \xE0 ends the hex escape.
    cases.push_back(EmbeddedImageCase("JpegImageDeclaresItsMediaType", "tex.jpg",
                                      std::string("\xFF\xD8\xFF\xE0 not a whole image"), "data:image/jpeg;base64,",
                                      false));
    // Bytes recognised as neither PNG nor JPEG keep the generic media type, and the file is not
    // validated.
    cases.push_back(EmbeddedImageCase("OtherImageBytesKeepTheOctetStreamPrefix", "tex.bmp", "BM not png",
                                      "data:application/octet-stream;base64,", false));
    return cases;
}

class GLTF_WriterFaultsTest : public testing::TestWithParam<WriteCase>
{ };

// Builds the model, notes the folder's contents, transfers and then writes. What is checked
// afterwards depends on the outcome, and the JSON is read only when a file was expected.
TEST_P(GLTF_WriterFaultsTest, GiveTheExpectedFiles)
{
    const WriteCase& c = GetParam();
    TestTempDir folder;
    const ModelData_Model model = c.model(folder);
    // Taken after the model is built, since building it may write images, and before the writer
    // runs. A refused write must leave exactly this list.
    const auto inputs = folder.Files();
    GLTF_Writer writer;
    c.configure(writer);
    // No case expects Transfer to fail, so every refusal or exception in the table belongs to
    // WriteFile.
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

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, GLTF_WriterFaultsTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

}

// Output faults: what a write leaves on disk when it fails or meets another
// writer. Each write runs in a forked child, so that a limit stays there and a
// crash shows as the child's signal instead of ending the test.
namespace {

// Selects how the test body disturbs the write. FileSizeLimit and Cancel share one path with a
// single child, and the others have a function each.
enum class Fault
{
    FileSizeLimit,
    Cancel,
    SecondWriter,
    KilledWriter,
    ShrinkingTexture
};

// Like WriteCase but without a look at the JSON: these cases are about which files remain and
// whether the target is whole.
struct OutputFaultCase
{
    std::string name;
    Fault fault;
    std::function<ModelData_Model(const TestTempDir&)> model;
    std::function<void(GLTF_Writer&)> configure;
    std::string target;
    // When true, OldTarget is stored under the target's name before any writer starts, so the test
    // can tell an untouched target from a replaced one.
    bool existingTarget;
    Outcome outcome;
    std::vector<std::string> files;
};

void PrintTo(const OutputFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Not glTF at all, so it can't be mistaken for the start of a new file.
const char OldTarget[] = "the file that was there before";
// Small enough that no output file of the box fits, large enough for the buffer of its .gltf.
const rlim_t SmallFileLimit = 512;
// Writes each writer of a concurrent case makes.
const int RepeatedWrites = 12;
// Writers killed after 0, 1, 2 ... steps, from before the file is made to after it is complete.
const int KillRounds = 12;
// Multiplied by the round number: with 12 rounds the delays run from 0 to 22 milliseconds.
const std::chrono::milliseconds KillDelayStep(2);
// Gives 301 x 301 = 90601 points and 300 x 300 x 2 = 180000 triangles.
const int GridCells = 300;
const uint32_t LargeTexturePixels = 1024;
const std::chrono::microseconds ShrunkenTextureTime(500);

const int ChildWritten = 0;
const int ChildRefused = 1;
const int ChildThrew = 2;
// Not a possible exit status, as those run from 0 to 255, so a child that died from a signal can't
// be confused with one that exited.
const int ChildSignalled = -1;

// A child that runs `write` under the file size limit and exits with its result.
pid_t StartChild(const std::function<bool()>& write, rlim_t fileSizeLimit)
{
    // The child works on a copy of this process's memory. A failed expectation in it would not
    // reach the parent, so the exit status is all it reports.
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    // Starts with the value to report if write() throws: the handler below swallows the exception
    // and ChildThrew stays. If the limit can't be set, write() is not run and the child exits with
    // a status that matches no expected end.
    int status = TestChildProcess::LimitFileSize(fileSizeLimit) ? ChildThrew : ChildSignalled;
    try {
        if (status == ChildThrew) {
            status = write() ? ChildWritten : ChildRefused;
        }
    } catch (...) {
    }
    // Leaves without returning to the test runner, which would otherwise go on running tests in
    // the child. Unlike exit(), it also skips exit handlers and does not flush output buffers
    // copied from the parent a second time.
    _exit(status);
}

int ChildEnd(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : ChildSignalled;
}

int WaitForChild(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, 0) == pid ? ChildEnd(status) : ChildSignalled;
}

int ExpectedChildEnd(Outcome outcome)
{
    // Everything but Written expects a clean refusal, so a child that throws or crashes fails its
    // case.
    return outcome == Outcome::Written ? ChildWritten : ChildRefused;
}

// A square of cells x cells quads, big enough that two writers overlap.
ModelData_Model GridModel(const TestTempDir&, double size)
{
    std::vector<ModelData_Point> points;
    for (int y = 0; y <= GridCells; ++y) {
        for (int x = 0; x <= GridCells; ++x) {
            // The height alternates between 0 and size like a chessboard, so the surface is not
            // flat. With size 2, the point at x = 1, y = 0 is (2, 0, 2).
            points.emplace_back(x * size, y * size, (x + y) % 2 * size);
        }
    }
    std::vector<int> corners;
    // One more point than cells in each row, because a row of cells has a point at both ends.
    const int row = GridCells + 1;
    for (int y = 0; y < GridCells; ++y) {
        for (int x = 0; x < GridCells; ++x) {
            const int c = y * row + x;
            // Two triangles with the same winding. For x = 2, y = 1, c is 303 and the quad gives
            // 303, 304, 604 and 304, 605, 604.
            corners.insert(corners.end(), {c, c + 1, c + row, c + 1, c + row + 1, c + row});
        }
    }
    ModelData_IndexedTriangleSet grid;
    grid.AddCoordinates(points.data(), static_cast<int>(points.size()), corners.data(),
                        static_cast<int>(corners.size()));
    return MakeModel({TestPolyPart("grid", {grid})});
}

bool WriteWith(const OutputFaultCase& c, const TestTempDir& folder, const std::string& target)
{
    // Model and writer are made anew on each call, so repeated writes share nothing but the files
    // on disk.
    const ModelData_Model model = c.model(folder);
    GLTF_Writer writer;
    c.configure(writer);
    return Write(model, target, writer);
}

bool WriteRepeatedly(const OutputFaultCase& c, const TestTempDir& folder, const std::string& target)
{
    bool written = true;
    for (int i = 0; i < RepeatedWrites; ++i) {
        // The write stands to the left of &&, so it runs even after an earlier one was refused.
        // Swapped round, the first refusal would skip all the writes that follow.
        written = WriteWith(c, folder, target) && written;
    }
    return written;
}

std::vector<OutputFaultCase> OutputFaultCases()
{
    const auto cancelAtOnce = [](GLTF_Writer& w) {
        w.ProgressStatus().SetObserver([](const Base_ProgressStatus& s) { s.Cancel(); });
    };
    const auto gridModel = [](const TestTempDir& folder) { return GridModel(folder, 1.0); };
    const auto texturedTriangle = [](const TestTempDir& folder) {
        auto part = TestPolyPart("textured", {Triangle(true)});
        // Only names the texture. RunWithShrinkingTexture creates and alters the file itself;
        // writing it here would have the child restore it before each of its writes.
        part.SetAppearance(Textured(folder.File("texture.png")));
        return MakeModel({part});
    };
    std::vector<OutputFaultCase> cases;
    cases.push_back({"FullDiskKeepsTheExistingTarget",
                     Fault::FileSizeLimit,
                     BoxModel,
                     NoSettings,
                     "model.glb",
                     true,
                     Outcome::Refused,
                     {"model.glb"}});
    cases.push_back({"FullDiskLeavesNoFileBehind",
                     Fault::FileSizeLimit,
                     BoxModel,
                     NoSettings,
                     "model.glb",
                     false,
                     Outcome::Refused,
                     {}});
    // The buffer is finished before the JSON goes over the limit. So model.bin is expected to
    // remain although the write is refused, while model.gltf still holds its old text.
    cases.push_back({"FullDiskKeepsTheBufferWrittenBeforeTheTarget",
                     Fault::FileSizeLimit,
                     BoxModel,
                     Plain,
                     "model.gltf",
                     true,
                     Outcome::Refused,
                     {"model.bin", "model.gltf"}});
    cases.push_back({"CancelledWriteKeepsTheExistingTarget",
                     Fault::Cancel,
                     BoxModel,
                     cancelAtOnce,
                     "model.glb",
                     true,
                     Outcome::Refused,
                     {"model.glb"}});
    cases.push_back({"TwoWritersOfOneTargetLeaveOneWholeFile",
                     Fault::SecondWriter,
                     gridModel,
                     Plain,
                     "model.glb",
                     true,
                     Outcome::Written,
                     {"model.glb"}});
    // Refused does not describe how the writer ends here. It makes the test body check for the old
    // target at the end, which holds because each round puts it back.
    cases.push_back({"KilledWriterLeavesTheOldTargetOrTheWholeNewOne",
                     Fault::KilledWriter,
                     gridModel,
                     Plain,
                     "model.glb",
                     true,
                     Outcome::Refused,
                     {"model.glb"}});
    cases.push_back({"TextureShrinkingDuringTheWrite",
                     Fault::ShrinkingTexture,
                     texturedTriangle,
                     NoSettings,
                     "model.glb",
                     false,
                     Outcome::Written,
                     {"model.glb", "texture.png"}});
    return cases;
}

// Two writers, of the case's grid and of one twice as large, each write their
// model once alone for reference, then the shared target again and again.
void RunTwoWriters(const OutputFaultCase& c, const TestTempDir& folder, const std::string& target)
{
    // A folder of their own keeps the reference files out of the list that the test body compares.
    const TestTempDir references;
    const std::string firstReference = references.File("first.glb");
    const std::string secondReference = references.File("second.glb");
    OutputFaultCase larger = c;
    // Same number of points and triangles but other coordinates, so the two writers' files differ
    // and a mixture of them would match neither.
    larger.model = [](const TestTempDir& f) { return GridModel(f, 2.0); };
    const auto start = [&folder, &target](const OutputFaultCase& w, const std::string& reference) {
        return StartChild([&] { return WriteWith(w, folder, reference) && WriteRepeatedly(w, folder, target); },
                          RLIM_INFINITY);
    };
    // Both are started before either is waited for; otherwise they would run one after the other
    // and never meet at the target.
    const pid_t writers[] = {start(c, firstReference), start(larger, secondReference)};
    for (const pid_t writer : writers) {
        EXPECT_EQ(WaitForChild(writer), ChildWritten);
    }
    const std::string written = TestFile::Read(target);
    // Which writer comes last is left open. The comparison relies on the same model giving the
    // same bytes on every write.
    EXPECT_TRUE(written == TestFile::Read(firstReference) || written == TestFile::Read(secondReference));
}

// A write leaves nothing else beside its target, unless it is killed: then its hidden temporary file stays.
void RemoveHiddenFiles(const TestTempDir& folder)
{
    for (const std::string& name : folder.Files()) {
        if (name.front() == '.') {
            std::filesystem::remove(folder.Path() / name);
        }
    }
}

// The writer is killed after ever longer delays; each time the target is the
// old file or the whole new one, never a part of it.
void RunWithKilledWriter(const OutputFaultCase& c, const TestTempDir& folder, const std::string& target)
{
    const TestTempDir references;
    const std::string reference = references.File("whole.glb");
    // An undisturbed write gives the bytes to compare with. Without them the rounds would mean
    // nothing, so a failure stops here.
    ASSERT_EQ(WaitForChild(StartChild([&] { return WriteWith(c, folder, reference); }, RLIM_INFINITY)), ChildWritten);
    const std::string whole = TestFile::Read(reference);
    for (int round = 0; round < KillRounds; ++round) {
        const pid_t writer = StartChild([&] { return WriteWith(c, folder, target); }, RLIM_INFINITY);
        std::this_thread::sleep_for(KillDelayStep * round);
        // SIGKILL can't be caught, so the writer has no chance to tidy up. If it has already
        // finished, its pid stays reserved until it is waited for, and the signal has no effect.
        kill(writer, SIGKILL);
        // The result is ignored on purpose: early rounds may end by the signal and late ones by a
        // normal exit.
        WaitForChild(writer);
        const std::string left = TestFile::Read(target);
        EXPECT_TRUE(left == OldTarget || left == whole) << "round " << round << ": " << left.size() << " bytes";
        RemoveHiddenFiles(folder);
        // Every round has to start from the old target. If a complete file from one round stayed,
        // the next would pass without its writer having done anything.
        folder.Write(c.target, OldTarget);
    }
}

// The texture is cut to half its size and written again for as long as the writer runs.
void RunWithShrinkingTexture(const OutputFaultCase& c, const TestTempDir& folder, const std::string& target)
{
    const std::string texture = MakePng(LargeTexturePixels, 0, 128, 255);
    // Must exist in full before the child starts, since the model only refers to it by path.
    const std::string texturePath = folder.Write("texture.png", texture);
    const pid_t writer = StartChild([&] { return WriteRepeatedly(c, folder, target); }, RLIM_INFINITY);
    int status = 0;
    // With WNOHANG the call returns 0 while the child runs. The call that ends the loop also
    // collects the child, so its status is decoded directly below and not waited for again.
    while (waitpid(writer, &status, WNOHANG) == 0) {
        // Cuts the file in place, so a writer that took its size earlier finds fewer bytes than it
        // counted on.
        ASSERT_EQ(truncate(texturePath.c_str(), static_cast<off_t>(texture.size() / 2)), 0);
        std::this_thread::sleep_for(ShrunkenTextureTime);
        TestFile::Write(texturePath, texture);
    }
    // Every one of the child's writes must have succeeded, whichever length of the texture it met.
    // A crash while reading would show up as ChildSignalled.
    EXPECT_EQ(ChildEnd(status), ChildWritten);
}

class GLTF_WriterOutputFaultsTest : public testing::TestWithParam<OutputFaultCase>
{ };

// Prepares the target, runs the fault and then checks what all cases share: the exact files left,
// and a target that is either valid glTF or still the old text.
TEST_P(GLTF_WriterOutputFaultsTest, LeaveTheTargetWholeOrAsItWas)
{
    const OutputFaultCase& c = GetParam();
    const TestTempDir folder;
    const std::string target = folder.File(c.target);
    if (c.existingTarget) {
        folder.Write(c.target, OldTarget);
    }
    switch (c.fault) {
    case Fault::FileSizeLimit:
    case Fault::Cancel: {
        // The two faults differ only in the limit. A cancelled write gets none, because its
        // observer, set by the case's configure function, is what stops it.
        const rlim_t limit = c.fault == Fault::FileSizeLimit ? SmallFileLimit : RLIM_INFINITY;
        EXPECT_EQ(WaitForChild(StartChild([&] { return WriteWith(c, folder, target); }, limit)),
                  ExpectedChildEnd(c.outcome));
        break;
    }
    case Fault::SecondWriter:
        RunTwoWriters(c, folder, target);
        break;
    case Fault::KilledWriter:
        RunWithKilledWriter(c, folder, target);
        break;
    case Fault::ShrinkingTexture:
        RunWithShrinkingTexture(c, folder, target);
        break;
    }
    // Also catches temporary files, as a name that is not in the case's list makes the comparison
    // fail.
    EXPECT_EQ(folder.Files(), c.files);
    if (c.outcome == Outcome::Written) {
        ORBEL_EXPECT_VALID_GLTF({target});
    } else if (c.existingTarget) {
        // The name being in the list isn't enough: a refused write must not have changed a single
        // byte of the old target.
        EXPECT_EQ(TestFile::Read(target), OldTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GLTF_WriterOutputFaultsTest, testing::ValuesIn(OutputFaultCases()),
                         [](const testing::TestParamInfo<OutputFaultCase>& info) { return info.param.name; });

}
