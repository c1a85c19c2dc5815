/*
 * Serializes glTF documents with the KHR extension handlers and checks the text, either parsed
 * with RapidJSON or read back into a document. WriteJson and ReadJson make up the round trip,
 * while Parse gives a view of the text that does not depend on the reader under test. Tests start
 * from corpus files, from SmallDocument or from a document filled on the spot. The refusal tests
 * expect an exception in place of text, and the last test carries a document on into a GLB
 * container held in memory streams.
 */
#include <gltfkit/AttributeSemantics.hxx>
#include <gltfkit/BufferBuilder.hxx>
#include <gltfkit/Deserialize.hxx>
#include <gltfkit/GLBLayout.hxx>
#include <gltfkit/GLBResourceReader.hxx>
#include <gltfkit/GLBResourceWriter.hxx>
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/GLTFValidationException.hxx>
#include <gltfkit/KHRExtensions.hxx>
#include <gltfkit/Serialize.hxx>

#include "KitMemoryStreams.hxx"
#include "KitTestSupport.hxx"
#include "TestCorpus.hxx"
#include "TestFile.hxx"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>

using namespace Microsoft::glTF;

namespace {

std::string WriteJson(const Document& document, SerializeFlags flags = SerializeFlags::None)
{
    return Serialize(document, KHR::GetKHRExtensionSerializer(), flags);
}

// The KHR deserializer turns a registered extension back into a typed object, which the Draco test
// then finds with GetExtension.
Document ReadJson(const std::string& json)
{
    return Deserialize(json, KHR::GetKHRExtensionDeserializer());
}

rapidjson::Document Parse(const std::string& json)
{
    rapidjson::Document parsed;
    parsed.Parse(json.c_str());
    // The fatal ASSERT macros only work in functions returning void, so a parse error is recorded
    // here and the caller still gets the document.
    EXPECT_FALSE(parsed.HasParseError());
    return parsed;
}

// Serialized text is a function of every member the document holds, so equal
// compact texts stand for equal documents.
TEST(SerializeTest, EveryCorpusDocumentRoundTrips)
{
    ORBEL_SKIP_WITHOUT_CORPUS();
    int files = 0;
    for (const auto& file : TestCorpus::Files()) {
        SCOPED_TRACE(file.string());
        ++files;
        const Document original = ReadJson(TestFile::JsonText(file));
        // The trip goes through the pretty form while the comparison below uses the compact one,
        // so the reader also has to cope with whitespace.
        const std::string pretty = WriteJson(original, SerializeFlags::Pretty);
        const Document again = ReadJson(pretty);
        EXPECT_EQ(WriteJson(again), WriteJson(original));
        // Both texts come from the same writer, so a member it dropped would be missing from both;
        // these checks compare the documents themselves.
        EXPECT_EQ(again.nodes.Size(), original.nodes.Size());
        EXPECT_EQ(again.accessors.Size(), original.accessors.Size());
        EXPECT_EQ(again.extensionsUsed, original.extensionsUsed);
    }
    // An empty file list would otherwise pass without checking anything.
    EXPECT_GT(files, 0);
}

Document SmallDocument()
{
    Document document;
    KitTest::AppendWithIds(document.nodes, {"a", "b"});
    Node parent = document.nodes.Get("a");
    parent.children = {"b"};
    // The node was copied out above and goes back under the same id; removing first means that one
    // node at a time holds the id "a".
    document.nodes.Remove("a");
    document.nodes.Append(std::move(parent)); // now "b" at 0, "a" at 1
    Scene scene;
    scene.id = "main";
    scene.nodes = {"a"};
    // Adds the scene and makes it the default, which gives the text its top-level "scene" member.
    document.SetDefaultScene(std::move(scene), AppendIdPolicy::ThrowOnEmpty);
    return document;
}

TEST(SerializeTest, ReferencesAreWrittenAsIndices)
{
    const rapidjson::Document json = Parse(WriteJson(SmallDocument()));
    // The only scene is at 0 and lists "a", which is at 1; its child "b" is at 0. If the ids were
    // written instead, these values would be strings and not numbers.
    EXPECT_EQ(json["scene"].GetUint(), 0u);
    EXPECT_EQ(json["scenes"][0]["nodes"][0].GetUint(), 1u);
    EXPECT_EQ(json["nodes"][1]["children"][0].GetUint(), 0u);
    // SmallDocument sets no asset version, so "2.0" is the default and is written all the same.
    EXPECT_STREQ(json["asset"]["version"].GetString(), "2.0");
}

TEST(SerializeTest, PrettyIndentsByFourBlanks)
{
    const std::string pretty = WriteJson(SmallDocument(), SerializeFlags::Pretty);
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with test: 0 on a match, npos otherwise. The prefix covers two levels, indented by
    // four and eight blanks.
    EXPECT_EQ(pretty.rfind("{\n    \"asset\": {\n        \"version\": \"2.0\"\n    },", 0), 0u) << pretty;
    EXPECT_EQ(WriteJson(SmallDocument()).find('\n'), std::string::npos);
}

// Sets as little as possible on each element, so that the member count of its JSON object shows
// whether a default slipped into the text.
TEST(SerializeTest, DefaultsAreLeftOut)
{
    Document document;
    document.nodes.Append(Node(), AppendIdPolicy::GenerateOnEmpty);
    document.materials.Append(Material(), AppendIdPolicy::GenerateOnEmpty);
    document.samplers.Append(Sampler(), AppendIdPolicy::GenerateOnEmpty);
    Mesh mesh;
    mesh.primitives.push_back(MeshPrimitive());
    // Names the accessor by an id that is appended further down. The reference is a plain string
    // until the document is serialized, so the order of building does not matter.
    mesh.primitives.back().attributes[AttributeSemantics::Position] = "0";
    document.meshes.Append(std::move(mesh), AppendIdPolicy::GenerateOnEmpty);
    Accessor accessor;
    accessor.id = "0";
    accessor.componentType = ComponentType::Float;
    accessor.type = AccessorType::Vec3;
    accessor.count = 1;
    accessor.byteOffset = 8; // without a buffer view it is not written
    document.accessors.Append(std::move(accessor));

    const rapidjson::Document json = Parse(WriteJson(document));
    EXPECT_EQ(json["nodes"][0].MemberCount(), 0u);
    EXPECT_EQ(json["materials"][0].MemberCount(), 0u);
    EXPECT_EQ(json["samplers"][0].MemberCount(), 0u);
    EXPECT_EQ(json["meshes"][0]["primitives"][0].MemberCount(), 1u);
    // The three are componentType, count and type; a written byteOffset would make four.
    EXPECT_EQ(json["accessors"][0].MemberCount(), 3u);
    for (const char* absent : {"buffers", "scenes", "scene", "extensionsUsed", "extensions", "extras"}) {
        EXPECT_FALSE(json.HasMember(absent)) << absent;
    }
}

TEST(SerializeTest, MembersThatDifferFromTheirDefaultsAreWritten)
{
    Document document;
    Node node;
    node.id = "n";
    node.translation = {1.f, 0.f, 0.f};
    // Extras and unregistered extensions are held as raw JSON text. It must come out as nested
    // values, not as a quoted string, or the lookups of "k" and "x" below would fail.
    node.extras = R"({"k":[1,2]})";
    node.extensions["VENDOR_thing"] = R"({"x":1})";
    document.nodes.Append(std::move(node));
    // Without this entry the serializer refuses the document, as a case of the refusal test shows.
    document.extensionsUsed.insert("VENDOR_thing");
    Material material;
    material.id = "m";
    // 0.25 and 0.75 have exact binary forms, so the float survives the way through text to double
    // and can be compared for equality.
    material.pbrMetallicRoughness.metallicFactor = 0.25f;
    material.alphaMode = AlphaMode::Mask;
    // Relies on the alpha mode set above: a changed cutoff without one is refused.
    material.alphaCutoff = 0.75f;
    material.doubleSided = true;
    document.materials.Append(std::move(material));

    const rapidjson::Document json = Parse(WriteJson(document));
    EXPECT_EQ(json["nodes"][0]["translation"][0].GetDouble(), 1.0);
    EXPECT_EQ(json["nodes"][0]["extras"]["k"][1].GetInt(), 2);
    EXPECT_EQ(json["nodes"][0]["extensions"]["VENDOR_thing"]["x"].GetInt(), 1);
    const auto& written = json["materials"][0];
    EXPECT_EQ(written["pbrMetallicRoughness"]["metallicFactor"].GetDouble(), 0.25);
    EXPECT_FALSE(written["pbrMetallicRoughness"].HasMember("roughnessFactor"));
    EXPECT_STREQ(written["alphaMode"].GetString(), "MASK");
    EXPECT_EQ(written["alphaCutoff"].GetDouble(), 0.75);
    EXPECT_TRUE(written["doubleSided"].GetBool());
}

// In memory the extension names its view by the id "draco"; in the text this must become 1, as
// "first" was appended before it. Reading back gives the id "1", because elements read from JSON
// are named by their index, so the first id does not survive the trip.
TEST(SerializeTest, DracoExtensionNamesItsViewByIndex)
{
    Document document;
    Buffer buffer;
    buffer.id = "buffer";
    buffer.byteLength = 8;
    document.buffers.Append(std::move(buffer));
    for (const char* id : {"first", "draco"}) {
        BufferView view;
        view.id = id;
        view.bufferId = "buffer";
        view.byteLength = 4;
        document.bufferViews.Append(std::move(view));
    }
    Accessor accessor;
    accessor.id = "positions";
    accessor.componentType = ComponentType::Float;
    accessor.type = AccessorType::Vec3;
    accessor.count = 3;
    document.accessors.Append(std::move(accessor));
    MeshPrimitive primitive;
    primitive.attributes[AttributeSemantics::Position] = "positions";
    auto draco = std::make_unique<KHR::MeshPrimitives::DracoMeshCompression>();
    draco->bufferViewId = "draco";
    // This number is an attribute id inside the Draco stream, not an accessor reference, so it is
    // written as it stands.
    draco->attributes[AttributeSemantics::Position] = 0;
    primitive.SetExtension(std::move(draco));
    Mesh mesh;
    mesh.id = "mesh";
    mesh.primitives.push_back(std::move(primitive));
    document.meshes.Append(std::move(mesh));
    // An extension that is only listed as required is refused, so the name goes into both sets.
    document.extensionsUsed.insert("KHR_draco_mesh_compression");
    document.extensionsRequired.insert("KHR_draco_mesh_compression");

    const std::string text = WriteJson(document);
    const rapidjson::Document json = Parse(text);
    const auto& extension = json["meshes"][0]["primitives"][0]["extensions"]["KHR_draco_mesh_compression"];
    EXPECT_EQ(extension["bufferView"].GetUint(), 1u);
    EXPECT_EQ(extension["attributes"][AttributeSemantics::Position].GetUint(), 0u);
    EXPECT_STREQ(json["extensionsRequired"][0].GetString(), "KHR_draco_mesh_compression");

    const Document again = ReadJson(text);
    const auto& read = again.meshes.Get(0).primitives[0].GetExtension<KHR::MeshPrimitives::DracoMeshCompression>();
    EXPECT_EQ(read.bufferViewId, "1");
}

struct RefusedCase
{
    const char* name;
    std::function<void(Document&)> change;
    bool validation; // GLTFValidationException, else any GLTFException
};

TEST(SerializeTest, RefusesWhatWouldNotBeValidGltf)
{
    // JSON has no notation for NaN or infinity, so a document holding one cannot be written as
    // valid text.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Copies the node, changes the copy and puts it back under its id. This moves "b" behind "a",
    // which does no harm because references are kept by id.
    const auto changeNode = [](Document& document, const std::function<void(Node&)>& change) {
        Node node = document.nodes.Get("b");
        change(node);
        document.nodes.Remove("b");
        document.nodes.Append(std::move(node));
    };
    // Nothing in the document refers to the added material; the serializer has to check it all the
    // same.
    const auto addMaterial = [](Document& document, const std::function<void(Material&)>& change) {
        Material material;
        material.id = "m";
        change(material);
        document.materials.Append(std::move(material));
    };
    // The lambdas capture the two numbers and the two helpers by reference, so the array must not
    // outlive this function. In the UTF-8 case, C3 opens a two-byte sequence that 28 cannot
    // continue.
    const RefusedCase cases[] = {
        {"NaN translation", [&](Document& d) { changeNode(d, [&](Node& n) { n.translation.x = nan; }); }, false},
        {"infinite weight", [&](Document& d) { changeNode(d, [&](Node& n) { n.weights = {infinity}; }); }, false},
        {"NaN material factor",
         [&](Document& d) { addMaterial(d, [&](Material& m) { m.pbrMetallicRoughness.roughnessFactor = nan; }); },
         false},
        {"unknown reference", [&](Document& d) { changeNode(d, [](Node& n) { n.meshId = "nowhere"; }); }, false},
        {"matrix with TRS",
         [&](Document& d) {
             // glTF allows a node either a matrix or separate translation, rotation and scale.
             // Element 12 is the x translation in column-major order, so the matrix is no longer
             // the identity; either change alone would leave a legal node.
             changeNode(d, [](Node& n) {
                 n.matrix.values[12] = 1.f;
                 n.scale = {2.f, 2.f, 2.f};
             });
         },
         true},
        {"factor out of range",
         [&](Document& d) { addMaterial(d, [](Material& m) { m.pbrMetallicRoughness.metallicFactor = 2.f; }); }, true},
        {"alphaCutoff without alphaMode",
         [&](Document& d) { addMaterial(d, [](Material& m) { m.alphaCutoff = 0.25f; }); }, true},
        {"empty buffer", [](Document& d) { KitTest::AppendWithIds(d.buffers, {"x"}); }, true},
        {"image with neither uri nor view", [](Document& d) { KitTest::AppendWithIds(d.images, {"i"}); }, false},
        {"name that is not UTF-8", [&](Document& d) { changeNode(d, [](Node& n) { n.name = "\xC3\x28"; }); }, false},
        {"extras that are not JSON", [&](Document& d) { changeNode(d, [](Node& n) { n.extras = "{oops"; }); }, false},
        {"extension not listed as used",
         [&](Document& d) { changeNode(d, [](Node& n) { n.extensions["VENDOR_x"] = "{}"; }); }, true},
        {"required extension not used", [](Document& d) { d.extensionsRequired.insert("VENDOR_y"); }, true},
        {"registered extension not listed as used",
         [&](Document& d) {
             // Here the extension is a typed object, not raw text as in the VENDOR_x case, so this
             // covers the other way in which an unlisted name can enter a document.
             addMaterial(d, [](Material& m) { m.SetExtension(std::make_unique<KHR::Materials::Unlit>()); });
         },
         true},
    };
    for (const RefusedCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Built anew for each case, so that one spoiled document does not affect the next.
        Document document = SmallDocument();
        test.change(document);
        if (test.validation) {
            EXPECT_THROW(WriteJson(document), GLTFValidationException);
        } else {
            // EXPECT_THROW also accepts classes derived from the named one, so this branch asks
            // for less than the one above.
            EXPECT_THROW(WriteJson(document), GLTFException);
        }
    }
}

TEST(SerializeTest, UnknownReferenceNamesTheId)
{
    Document document = SmallDocument();
    // Replaces the id "main" but leaves the scene itself in place, so the lookup of the default
    // scene is what fails.
    document.defaultSceneId = "gone";
    EXPECT_EQ(KitTest::ThrownText([&] { WriteJson(document); }), "key gone not in container");
}

// Builds a GLB through the builder and its writer, reads it back with our reader,
// and checks the container against the standard's layout.
TEST(SerializeTest, BuiltGlbReadsBack)
{
    const auto streams = std::make_shared<KitTest::MemoryStreamWriter>();
    Document document;
    // The lambda numbers accessors on from those the document already holds. It keeps a reference
    // to the document, which therefore has to be declared before the builder and outlive it.
    BufferBuilder builder(std::make_unique<GLBResourceWriter>(streams), {}, {}, [&document](const BufferBuilder& b) {
        return std::to_string(document.accessors.Size() + b.GetAccessorCount());
    });
    // glTF describes the buffer in the GLB's own binary chunk without a uri, so an empty one shows
    // that the builder has taken it for that buffer.
    EXPECT_EQ(builder.AddBuffer("binary_glTF").uri, "");
    builder.AddBufferView(BufferViewTarget::ElementArrayBuffer);
    AccessorDesc indices{AccessorType::Scalar, ComponentType::UnsignedInt, false, 0, {}, {}};
    builder.AddAccessor(std::vector<uint32_t>{0, 1, 2}, indices);
    builder.AddBufferView("\x07", 1); // an odd length before the vertex data
    builder.AddBufferView(BufferViewTarget::ArrayBuffer);
    // The bounds belong to the three points below; the standard asks for them on POSITION, while
    // the indices go without.
    AccessorDesc positions{AccessorType::Vec3, ComponentType::Float, false, 0, {0.f, 0.f, 0.f}, {1.f, 1.f, 0.f}};
    builder.AddAccessor(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0}, positions);
    // Hands the collected buffers, views and accessors to the document, so it has to run before
    // the manifest is serialized.
    builder.Output(document);
    const std::string manifest = WriteJson(document, SerializeFlags::Pretty);
    // The JSON chunk comes first in the container with its length in front, so the manifest must
    // be final by now. The reference cast would throw std::bad_cast for any other writer.
    dynamic_cast<GLBResourceWriter&>(builder.GetResourceWriter()).Flush(manifest, "model.glb");

    const std::string glb = streams->Text("model.glb");
    // Holds the magic, version and total length, then the length and type of the JSON chunk. GLB
    // stores them little-endian, so the copied words compare directly on a little-endian host.
    uint32_t header[5];
    std::memcpy(header, glb.data(), sizeof(header));
    EXPECT_EQ(header[0], GLBLayout::Magic);
    EXPECT_EQ(header[1], GLBLayout::Version);
    EXPECT_EQ(header[2], glb.size());
    EXPECT_EQ(header[3] % GLBLayout::ChunkAlignment, 0u);
    EXPECT_EQ(header[4], GLBLayout::ChunkTypeJson);
    uint32_t binary[2];
    // The binary chunk's length and type follow the JSON data at once; header[3] already counts
    // the padding.
    std::memcpy(binary, glb.data() + GLBLayout::JsonDataOffset + header[3], sizeof(binary));
    EXPECT_EQ(binary[1], GLBLayout::ChunkTypeBin);
    EXPECT_EQ(GLBLayout::JsonDataOffset + GLBLayout::ChunkHeaderSize + header[3] + binary[0], glb.size());
    EXPECT_EQ(binary[0], 52u); // 12 index bytes, 1 raw byte, 3 zero bytes, 36 vertex bytes
    EXPECT_EQ(binary[0] % GLBLayout::ChunkAlignment, 0u);

    const GLBResourceReader reader(nullptr, std::make_shared<std::istringstream>(glb));
    const Document read = ReadJson(reader.GetJson());
    EXPECT_EQ(read.buffers.Get(0).byteLength, 52u);
    // The index view ends at 12 and the raw byte at 13; float data must start at a multiple of 4,
    // hence 16.
    EXPECT_EQ(read.bufferViews.Get(2).byteOffset, 16u);
    EXPECT_EQ(reader.ReadBinaryData<uint32_t>(read, read.accessors.Get(0)), std::vector<uint32_t>({0, 1, 2}));
    EXPECT_EQ(reader.ReadBinaryData<float>(read, read.accessors.Get(1)),
              std::vector<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(read.accessors.Get(1).max, std::vector<float>({1.f, 1.f, 0.f}));
}

}
