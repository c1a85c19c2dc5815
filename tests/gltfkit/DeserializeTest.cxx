#include <gltfkit/AttributeSemantics.hxx>
#include <gltfkit/Deserialize.hxx>
#include <gltfkit/GLTFValidationException.hxx>
#include <gltfkit/KHRExtensions.hxx>

#include "TestCorpus.hxx"
#include "TestFile.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Microsoft::glTF;

namespace {

// A document with an asset and the given top-level members (a JSON member list).
std::string Gltf(const std::string& members = {})
{
    return R"({"asset":{"version":"2.0"})" + (members.empty() ? "" : "," + members) + "}";
}

Document Read(const std::string& json)
{
    return Deserialize(json, KHR::GetKHRExtensionDeserializer());
}

const std::string FullDocument = R"({
  "asset": {"version": "2.0", "minVersion": "2.0", "generator": "hand", "copyright": "none",
            "extras": {"b": [1, 2.5, "x"], "a": null}},
  "scene": 0,
  "scenes": [{"nodes": [0, 7], "name": "main"}],
  "nodes": [
    {"name": "root", "children": [1], "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0, 1, 0],
     "scale": [2, 2, 2], "extras": {"k":  1 ,"k": 2}},
    {"matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7,1], "camera": 0, "skin": 0, "mesh": 0, "weights": [0.5]}
  ],
  "meshes": [{"primitives": [{
      "attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0, "mode": 1,
      "targets": [{"POSITION": 3}],
      "extensions": {"KHR_draco_mesh_compression": {"bufferView": 0, "attributes": {"POSITION": 0, "NORMAL": 1}},
                     "EXT_other": {"z": [ 1 ]}}}],
    "weights": [1]}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 4, "componentType": 5126, "count": 3, "type": "VEC3",
     "min": [0, 0, 0], "max": [1, 1, 1], "normalized": false},
    {"componentType": 5123, "count": 3.0, "type": "SCALAR", "normalized": true,
     "sparse": {"count": 1, "indices": {"bufferView": 1, "componentType": 5121, "byteOffset": 2},
                "values": {"bufferView": 2, "byteOffset": 8}}}
  ],
  "bufferViews": [{"buffer": 0, "byteOffset": 8, "byteLength": 40, "byteStride": 12, "target": 34962},
                  {"buffer": 0, "byteLength": 4, "target": 12345}],
  "buffers": [{"uri": "data%20file.bin", "byteLength": 48}],
  "materials": [{
    "name": "m",
    "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.25, 1, 1], "metallicFactor": 0, "roughnessFactor": 0.5,
                             "baseColorTexture": {"index": 0, "texCoord": 1,
                                                  "extensions": {"KHR_texture_transform": {"offset": [0.5, 0], "rotation": 1, "scale": [2, 3], "texCoord": 2}}}},
    "normalTexture": {"index": 0, "scale": 0.5},
    "occlusionTexture": {"index": 0, "strength": 0.25},
    "emissiveTexture": {"index": 0},
    "emissiveFactor": [1, 0, 0],
    "alphaMode": "MASK", "alphaCutoff": 0.25, "doubleSided": true,
    "extensions": {"KHR_materials_unlit": {},
                   "KHR_materials_pbrSpecularGlossiness": {"diffuseFactor": [0.5, 0.5, 0.5, 1], "glossinessFactor": 0.5,
                       "specularFactor": [0, 0, 0],
                       "diffuseTexture": {"index": 0, "extensions": {"KHR_texture_transform": {"rotation": 0.5}}}}}}],
  "textures": [{"source": 0, "sampler": 0}],
  "images": [{"uri": "a b.png"}, {"bufferView": 1, "mimeType": "image/webp"}],
  "samplers": [{"magFilter": 9728, "minFilter": 1, "wrapS": 33071}],
  "cameras": [{"type": "perspective", "perspective": {"yfov": 1, "znear": 0.1}},
              {"type": "orthographic", "orthographic": {"xmag": -1, "ymag": 1, "zfar": 10, "znear": 0}}],
  "skins": [{"joints": [1], "skeleton": 0, "inverseBindMatrices": 0}],
  "animations": [{"channels": [{"sampler": 0, "target": {"node": 0, "path": "pointer"}}],
                  "samplers": [{"input": 0, "output": 1, "interpolation": "STEP"}]}],
  "extensionsUsed": ["KHR_materials_unlit", "KHR_draco_mesh_compression"],
  "extensionsRequired": ["KHR_draco_mesh_compression"],
  "unknownMember": {"ignored": true}
}
)";

}

TEST(DeserializeTest, BuildsEveryMemberWithIdsAndDefaults)
{
    const Document document = Read(FullDocument);
    EXPECT_EQ(document.asset.generator, "hand");
    EXPECT_EQ(document.asset.extras, R"({"b":[1,2.5,"x"],"a":null})");
    EXPECT_EQ(document.defaultSceneId, "0");
    EXPECT_EQ(document.scenes.Get("0").nodes, (std::vector<std::string>{"0", "7"})) << "references need not resolve";
    EXPECT_EQ(document.scenes.Get("0").name, "main");

    const Node& root = document.nodes.Get("0");
    EXPECT_EQ(root.children, std::vector<std::string>{"1"});
    EXPECT_EQ(root.translation, (Vector3{1, 2, 3}));
    EXPECT_EQ(root.rotation, (Quaternion{0, 0, 1, 0}));
    EXPECT_EQ(root.matrix, Matrix4());
    EXPECT_EQ(root.extras, R"({"k":1,"k":2})") << "repeated names inside extras stay in text order";
    const Node& child = document.nodes.Get(size_t(1));
    EXPECT_EQ(child.id, "1");
    EXPECT_EQ(child.matrix.values[12], 5.0f);
    EXPECT_EQ(child.scale, (Vector3{1, 1, 1}));
    EXPECT_EQ(child.cameraId, "0");
    EXPECT_EQ(child.weights, std::vector<float>{0.5f});

    const MeshPrimitive& primitive = document.meshes.Get("0").primitives.at(0);
    EXPECT_EQ(primitive.attributes.at(AttributeSemantics::Normal), "1");
    EXPECT_EQ(primitive.indicesAccessorId, "2");
    EXPECT_EQ(primitive.mode, MeshMode::Lines);
    EXPECT_EQ(primitive.targets.at(0).at(AttributeSemantics::Position), "3");
    ASSERT_TRUE(primitive.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>());
    const auto& draco = primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>();
    EXPECT_EQ(draco.bufferViewId, "0");
    EXPECT_EQ(draco.attributes.at(AttributeSemantics::Normal), 1u);
    EXPECT_EQ(primitive.extensions.at("EXT_other"), R"({"z":[1]})");

    const Accessor& positions = document.accessors.Get("0");
    EXPECT_EQ(positions.componentType, ComponentType::Float);
    EXPECT_EQ(positions.type, AccessorType::Vec3);
    EXPECT_EQ(positions.byteOffset, 4u);
    EXPECT_EQ(positions.max, (std::vector<float>{1, 1, 1}));
    const Accessor& sparse = document.accessors.Get("1");
    EXPECT_TRUE(sparse.bufferViewId.empty());
    EXPECT_EQ(sparse.count, 3u) << "an integral number written with a fraction";
    EXPECT_TRUE(sparse.normalized);
    EXPECT_EQ(sparse.sparse.count, 1u);
    EXPECT_EQ(sparse.sparse.indicesBufferViewId, "1");
    EXPECT_EQ(sparse.sparse.indicesByteOffset, 2u);
    EXPECT_EQ(sparse.sparse.indicesComponentType, ComponentType::UnsignedByte);
    EXPECT_EQ(sparse.sparse.valuesBufferViewId, "2");
    EXPECT_EQ(sparse.sparse.valuesByteOffset, 8u);

    const BufferView& view = document.bufferViews.Get("0");
    EXPECT_EQ(view.bufferId, "0");
    EXPECT_EQ(view.byteOffset, 8u);
    EXPECT_EQ(view.byteStride.Get(), 12);
    EXPECT_EQ(view.target.Get(), BufferViewTarget::ArrayBuffer);
    EXPECT_EQ(static_cast<uint32_t>(document.bufferViews.Get("1").target.Get()), 12345u);
    EXPECT_EQ(document.buffers.Get("0").uri, "data%20file.bin") << "uris are not decoded";
    EXPECT_EQ(document.buffers.Get("0").byteLength, 48u);

    const Material& material = document.materials.Get("0");
    EXPECT_EQ(material.name, "m");
    EXPECT_EQ(material.pbrMetallicRoughness.baseColorFactor, (Color4{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(material.pbrMetallicRoughness.metallicFactor, 0.0f);
    EXPECT_EQ(material.pbrMetallicRoughness.baseColorTexture.texCoord, 1u);
    const auto& transform =
        material.pbrMetallicRoughness.baseColorTexture.GetExtension<KHR::Textures::TextureTransform>();
    EXPECT_EQ(transform.offset, (Vector2{0.5f, 0}));
    EXPECT_EQ(transform.scale, (Vector2{2, 3}));
    EXPECT_EQ(transform.texCoord.Get(), 2u);
    EXPECT_TRUE(material.pbrMetallicRoughness.metallicRoughnessTexture.index.empty());
    EXPECT_EQ(material.normalTexture.scale, 0.5f);
    EXPECT_EQ(material.occlusionTexture.strength, 0.25f);
    EXPECT_EQ(material.emissiveTexture.index, "0");
    EXPECT_EQ(material.emissiveFactor, (Color3{1, 0, 0}));
    EXPECT_EQ(material.alphaMode, AlphaMode::Mask);
    EXPECT_EQ(material.alphaCutoff, 0.25f);
    EXPECT_TRUE(material.doubleSided);
    EXPECT_TRUE(material.HasExtension<KHR::Materials::Unlit>());
    const auto& specular = material.GetExtension<KHR::Materials::SpecularGlossiness>();
    EXPECT_EQ(specular.diffuseFactor, (Color4{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(specular.specularFactor, (Color3{0, 0, 0}));
    EXPECT_EQ(specular.glossinessFactor, 0.5f);
    EXPECT_EQ(specular.diffuseTexture.GetExtension<KHR::Textures::TextureTransform>().rotation, 0.5f);

    EXPECT_EQ(document.textures.Get("0").source, "0");
    EXPECT_EQ(document.images.Get("0").uri, "a b.png");
    EXPECT_EQ(document.images.Get("1").bufferViewId, "1");
    EXPECT_EQ(document.images.Get("1").mimeType, "image/webp");
    const Sampler& sampler = document.samplers.Get("0");
    EXPECT_EQ(sampler.magFilter.Get(), MagFilter::Nearest);
    EXPECT_EQ(static_cast<uint32_t>(sampler.minFilter.Get()), 1u) << "unknown values are kept";
    EXPECT_EQ(sampler.wrapS, WrapMode::ClampToEdge);
    EXPECT_EQ(sampler.wrapT, WrapMode::Repeat);
    EXPECT_EQ(document.cameras.Get("0").perspective.Get().yfov, 1.0f);
    EXPECT_FALSE(document.cameras.Get("0").perspective.Get().zfar.HasValue());
    EXPECT_EQ(document.cameras.Get("1").type, ProjectionType::Orthographic);
    EXPECT_EQ(document.cameras.Get("1").orthographic.Get().xmag, -1.0f);
    EXPECT_EQ(document.skins.Get("0").jointIds, std::vector<std::string>{"1"});
    EXPECT_EQ(document.animations.Get("0").channels.at(0).target.path, "pointer");
    EXPECT_EQ(document.animations.Get("0").samplers.at(0).outputAccessorId, "1");
    EXPECT_TRUE(document.IsExtensionUsed("KHR_materials_unlit"));
    EXPECT_TRUE(document.IsExtensionRequired("KHR_draco_mesh_compression"));
}

TEST(DeserializeTest, AcceptsWhatTheStandardAllows)
{
    const std::string accepted[] = {
        Gltf(),
        "\xEF\xBB\xBF" + Gltf(),
        Gltf() + " \t\r\n    ",
        Gltf(R"("scenes":[{}])"),
        Gltf(R"("nodes":[{"mesh":-1,"mesh":0}])"),
        Gltf(R"("nodes":[{"children":[0]}],"scenes":[{"nodes":[0,5]}],"scene":3)"),
        Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":9},"mode":77,
             "extensions":{"KHR_draco_mesh_compression":{"bufferView":4,"attributes":{"POSITION":4294967295}}}}]}])"),
        Gltf(R"("extensionsRequired":["EXT_unknown"])"),
        Gltf(R"("bufferViews":[{"buffer":0,"byteLength":1,"byteStride":252}])"),
        Gltf(R"("cameras":[{"type":"perspective"}])"),
        Gltf(R"("nodes":[{"translation":[1e38,0,-1e-50]}])"),
        Gltf(R"("extras":[[[[[[[[[[1]]]]]]]]]])"),
        R"({"asset":5,"asset":{"version":"2.0"}})",
        Gltf(R"("nodes":{"x":1},"nodes":[{"children":"x","children":[0]}])"),
        Gltf(R"("accessors":[{"componentType":5126,"count":1,"type":"SCALAR","sparse":{"count":1,
             "indices":7,"indices":{"bufferView":0,"bufferView":"x","bufferView":1,"componentType":5121},
             "values":{"bufferView":1}}}])"),
        Gltf(R"("materials":[{"emissiveTexture":{"index":"a","index":2,"texCoord":[],"texCoord":1}}])"),
        Gltf(R"("animations":[{"channels":[{"sampler":0,"target":{"path":1,"path":"translation"}}],
             "samplers":[{"input":1,"output":0}]}])"),
        Gltf(R"("nodes":[{"extensions":{"X":1,"X":{}}}])"),
        Gltf(
            R"("meshes":[{"primitives":[{"attributes":{"POSITION":"x","POSITION":0},"targets":[{"NORMAL":-1,"NORMAL":1}],
             "extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":{"POSITION":"x","POSITION":2}}}}]}])"),
    };
    for (const std::string& json : accepted) {
        EXPECT_NO_THROW(Read(json)) << json;
    }
    EXPECT_EQ(Read(Gltf(R"("nodes":[{"mesh":-1,"mesh":0}])")).nodes.Get("0").meshId, "0") << "the last name counts";
    const Document repeated = Read(Gltf(R"("nodes":[{"mesh":1}],"nodes":[{"mesh":"x","mesh":2},{}],
        "materials":[{"emissiveTexture":{"index":"a","index":2}}])"));
    EXPECT_EQ(repeated.nodes.Size(), 2u);
    EXPECT_EQ(repeated.nodes.Get("0").meshId, "2");
    EXPECT_EQ(repeated.materials.Get("0").emissiveTexture.index, "2");
    const MeshPrimitive primitive = Read(Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":"x","POSITION":0},
        "extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":{"POSITION":-1,"POSITION":2}}}}]}])"))
                                        .meshes.Get("0")
                                        .primitives[0];
    EXPECT_EQ(primitive.attributes.at(AttributeSemantics::Position), "0");
    EXPECT_EQ(
        primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>().attributes.at(AttributeSemantics::Position),
        2u);
    EXPECT_EQ(Read(Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},
        "extensions":{"KHR_draco_mesh_compression":{"bufferView":1,"attributes":{"POSITION":0}}}}]}])"))
                  .meshes.Get("0")
                  .primitives[0]
                  .GetExtension<KHR::MeshPrimitives::DracoMeshCompression>()
                  .bufferViewId,
              "1")
        << "registration does not depend on extensionsUsed";
    EXPECT_EQ(
        Read(
            Gltf(
                R"("nodes":[{"extensions":{"EXT_x":{"a":1,"a":2},"EXT_x":{"b":[{"c":1,"c":3}],"b":[{"c":2,"c":4}]}}}])"))
            .nodes.Get("0")
            .extensions.at("EXT_x"),
        R"({"b":[{"c":4}]})")
        << "an extension kept as text holds only the members that count";
}

// Each document here passes the Khronos validator with 0 errors.
TEST(DeserializeTest, AcceptsWhatTheValidatorPasses)
{
    const std::string dracoIndicesOnly =
        R"({"asset":{"version":"2.0"},"extensionsUsed":["KHR_draco_mesh_compression"],
        "buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
        "bufferViews":[{"buffer":0,"byteLength":36,"target":34962}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0},
            "extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":{}}}}]}],
        "nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}],"scene":0})";
    const struct
    {
        const char* name;
        std::string json;
    } cases[] = {
        {"Draco that compresses only the indices", dracoIndicesOnly},
        {"alphaCutoff without alphaMode", Gltf(R"("materials":[{"alphaCutoff":0.5}])")},
        {"version with leading zeros", R"({"asset":{"version":"02.00","minVersion":"02.0"}})"},
        {"version of many digits", R"({"asset":{"version":"2.0000000000"}})"},
        {"largest count", Gltf(R"("accessors":[{"componentType":5121,"count":18446744073709551615,"type":"SCALAR"}])")},
        {"count written with an exponent",
         Gltf(R"("accessors":[{"componentType":5121,"count":1e19,"type":"SCALAR"}])")},
        {"largest buffer length", Gltf(R"("buffers":[{"byteLength":18446744073709551615}])")},
        {"largest texCoord", Gltf(R"("materials":[{"emissiveTexture":{"index":0,"texCoord":18446744073709551615}}],
            "textures":[{}])")},
        {"texture transform texCoord past 32 bits",
         Gltf(
             R"("materials":[{"emissiveTexture":{"index":0,"extensions":{"KHR_texture_transform":{"texCoord":4294967296}}}}],
            "textures":[{}],"extensionsUsed":["KHR_texture_transform"])")},
        {"empty extension objects", Gltf(R"("extensions":{},"extras":{},"nodes":[{"extensions":{"EXT_x":{}}}],
            "extensionsUsed":["EXT_x"])")},
        {"unknown extension",
         Gltf(R"("extensions":{"EXT_unknown":{"a":[1,2,{"b":null}]}},"extensionsUsed":["EXT_unknown"])")},
        {"known extension on another owner", Gltf(R"("nodes":[{"extensions":{"KHR_draco_mesh_compression":{"x":1}}}],
            "extensionsUsed":["KHR_draco_mesh_compression"])")},
        {"unknown members in known extensions",
         Gltf(R"("materials":[{"extensions":{"KHR_materials_unlit":{"foo":[1],"extras":{"x":1}}},
            "emissiveTexture":{"index":0,"extensions":{"KHR_texture_transform":{"foo":1}}}}],"textures":[{}],
            "extensionsUsed":["KHR_materials_unlit","KHR_texture_transform"])")},
        {"empty known extensions", Gltf(R"("materials":[{"extensions":{"KHR_materials_pbrSpecularGlossiness":{}},
            "emissiveTexture":{"index":0,"extensions":{"KHR_texture_transform":{}}}}],"textures":[{}],
            "extensionsUsed":["KHR_materials_pbrSpecularGlossiness","KHR_texture_transform"])")},
        {"extras of every kind", Gltf(R"("extras":5,"nodes":[{"extras":[1,"a",null]},{"extras":"x"}])")},
        {"asset with extras and extensions",
         R"({"asset":{"version":"2.0","extras":{},"extensions":{"EXT_a":{}}},"extensionsUsed":["EXT_a"]})"},
        {"unknown member", Gltf(R"("foo":{"bar":1})")},
        {"sixteen bounds", Gltf(R"("accessors":[{"componentType":5126,"count":1,"type":"MAT4",
            "min":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"max":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}])")},
        {"smallest camera values", Gltf(R"("cameras":[{"type":"perspective","perspective":{"aspectRatio":1e-40,
            "yfov":1e-30,"znear":1e-30}},{"type":"orthographic","orthographic":{"xmag":-1,"ymag":-1,"zfar":1e-30,
            "znear":0}}])")},
        {"material values at their ends", Gltf(R"("materials":[{"pbrMetallicRoughness":{"baseColorFactor":[0,0,0,0],
            "metallicFactor":1,"roughnessFactor":0},"emissiveFactor":[1,1,1],"alphaMode":"MASK","alphaCutoff":1e30,
            "normalTexture":{"index":0,"scale":-5},"occlusionTexture":{"index":0,"strength":1}}],"textures":[{}])")},
        {"numbers at the ends of a float", Gltf(R"("nodes":[{"translation":[3.4028234663852886e38,1e-320,-0.0],
            "scale":[0,0,0]}])")},
        {"integers written as numbers", Gltf(R"("nodes":[{"children":[1.0]},{"children":[2e0]},{}])")},
        {"smallest byte stride",
         Gltf(R"("buffers":[{"byteLength":8,"uri":"data:application/octet-stream;base64,AAAAAAAAAAA="}],
            "bufferViews":[{"buffer":0,"byteLength":8,"byteStride":4}])")},
        {"buffer without uri", Gltf(R"("buffers":[{"byteLength":1}])")},
        {"known required extension", Gltf(R"("extensionsUsed":["KHR_materials_unlit"],
            "extensionsRequired":["KHR_materials_unlit"])")},
        {"names of any text", Gltf(R"("nodes":[{"name":""},{"name":"\u00e9\ud83d\ude00"}],"scenes":[{}])")},
        {"deep extras", Gltf(R"("extras":)" + std::string(200, '[') + std::string(200, ']'))},
        {"white space around the root", "\n  " + Gltf() + "\n\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_NO_THROW(Read(test.json));
    }

    const MeshPrimitive primitive = Read(dracoIndicesOnly).meshes.Get("0").primitives[0];
    EXPECT_EQ(primitive.attributes.at(AttributeSemantics::Position), "0");
    ASSERT_TRUE(primitive.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>());
    EXPECT_TRUE(primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>().attributes.empty());
    EXPECT_EQ(Read(cases[4].json).accessors.Get("0").count, UINT64_MAX);
    EXPECT_EQ(Read(cases[5].json).accessors.Get("0").count, uint64_t(1e19));
    EXPECT_EQ(Read(cases[7].json).materials.Get("0").emissiveTexture.texCoord, UINT64_MAX);
}

TEST(DeserializeTest, ObjectsOfManyMembersWithRepeatedNames)
{
    // Large enough that a quadratic search for the members that count would not finish.
    const int count = 100000;
    std::string members;
    std::string overridden;
    for (int i = 0; i < count; ++i) {
        members += "\"m" + std::to_string(i) + "\":1,";
        overridden += "\"m" + std::to_string(i) + "\":\"x\",";
    }
    const Document document =
        Read(Gltf(R"("nodes":[{"mesh":"x",)" + members + R"("mesh":3}],)" +
                  R"("meshes":[{"primitives":[{"attributes":{)" + overridden + members + R"("POSITION":0}}]}])"));
    EXPECT_EQ(document.nodes.Get("0").meshId, "3");
    EXPECT_EQ(document.meshes.Get("0").primitives[0].attributes.size(), size_t(count) + 1);
}

TEST(DeserializeTest, WithoutHandlersExtensionsAreKeptAsText)
{
    const Document document = Deserialize(FullDocument, ExtensionDeserializer());
    const MeshPrimitive& primitive = document.meshes.Get("0").primitives.at(0);
    EXPECT_FALSE(primitive.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>());
    EXPECT_EQ(primitive.extensions.at("KHR_draco_mesh_compression"),
              R"({"bufferView":0,"attributes":{"POSITION":0,"NORMAL":1}})");
}

TEST(DeserializeTest, RefusesWhatIsNotValidGltf)
{
    enum Kind
    {
        Parse,
        Validation
    };
    const struct
    {
        std::string json;
        Kind kind;
    } cases[] = {
        {"", Parse},
        {"   ", Parse},
        {"{", Parse},
        {Gltf() + " x", Parse},
        {Gltf() + std::string(1, '\0'), Parse},
        {R"({"asset":{"version":"2.0"},})", Parse},
        {Gltf(R"("extras":NaN)"), Parse},
        {Gltf(R"("extras":Infinity)"), Parse},
        {Gltf("/* c */"), Parse},
        {Gltf("\"nodes\":[{\"name\":\"\xC3\x28\"}]"), Parse},
        {"{\"asset\":{\"version\":\"2.0\xF3", Parse}, // cut off after the first byte of a 4-byte character
        {Gltf("\"extras\":" + std::string(257, '[') + std::string(257, ']')), Parse},
        {"[]", Validation},
        {"{}", Validation},
        {R"({"asset":{}})", Validation},
        {R"({"asset":[]})", Validation},
        {R"({"asset":{"version":2.0}})", Validation},
        {R"({"asset":{"version":"2"}})", Validation},
        {R"({"asset":{"version":"2.0.1"}})", Validation},
        {R"({"asset":{"version":"v2.0"}})", Validation},
        {R"({"asset":{"version":"2."}})", Validation},
        {R"({"asset":{"version":"2.0","minVersion":"1234567890.0"}})", Validation},
        {R"({"asset":{"version":"2.0","minVersion":"2.1"}})", Validation},
        {R"({"asset":{"version":"2.0","generator":7}})", Validation},
        {Gltf(R"("buffers":{})"), Validation},
        {Gltf(R"("nodes":[1])"), Validation},
        {Gltf(R"("nodes":[{"name":5}])"), Validation},
        {Gltf(R"("nodes":[{"extensions":5}])"), Validation},
        {Gltf(R"("nodes":[{"extensions":{"X":1}}])"), Validation},
        {Gltf(R"("nodes":[{"extensions":{"X":{},"X":1}}])"), Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"POSITION":"x"}}]}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":"3","type":"SCALAR"}])"), Validation},
        {Gltf(R"("materials":[{"doubleSided":"true"}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5124,"count":1,"type":"SCALAR"}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":1,"type":"VEC5"}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":1}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":0,"type":"SCALAR"}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":1,"type":"SCALAR","byteOffset":4}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":1,"type":"SCALAR","min":[]}])"), Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":1,"type":"SCALAR","sparse":{"count":1,
              "indices":{"bufferView":0,"componentType":5126},"values":{"bufferView":0}}}])"),
         Validation},
        {Gltf(R"("accessors":[{"componentType":5126,"count":1,"type":"SCALAR","sparse":{"count":1,
              "indices":{"bufferView":0,"componentType":5121}}}])"),
         Validation},
        {Gltf(R"("materials":[{"alphaMode":"opaque"}])"), Validation},
        {Gltf(R"("materials":[{"alphaMode":"MASK","alphaCutoff":-1}])"), Validation},
        {Gltf(R"("materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,1,1,2]}}])"), Validation},
        {Gltf(R"("materials":[{"pbrMetallicRoughness":{"metallicFactor":-0.5}}])"), Validation},
        {Gltf(R"("materials":[{"emissiveFactor":[1,1,1,1]}])"), Validation},
        {Gltf(R"("materials":[{"occlusionTexture":{"index":0,"strength":2}}])"), Validation},
        {Gltf(R"("materials":[{"normalTexture":{"scale":1}}])"), Validation},
        {Gltf(R"("materials":[{"emissiveTexture":{"index":0,"texCoord":-1}}])"), Validation},
        {Gltf(R"("cameras":[{"type":"fisheye"}])"), Validation},
        {Gltf(R"("cameras":[{"type":"perspective","perspective":{"yfov":1,"znear":1},
              "orthographic":{"xmag":1,"ymag":1,"zfar":1,"znear":0}}])"),
         Validation},
        {Gltf(R"("cameras":[{"type":"perspective","perspective":{"yfov":0,"znear":1}}])"), Validation},
        {Gltf(R"("cameras":[{"type":"orthographic","orthographic":{"xmag":0,"ymag":1,"zfar":1,"znear":0}}])"),
         Validation},
        {Gltf(R"("nodes":[{"matrix":[1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1],"translation":[0,0,0]}])"), Validation},
        {Gltf(R"("nodes":[{"matrix":[1,0,0,0]}])"), Validation},
        {Gltf(R"("nodes":[{"rotation":[2,0,0,0]}])"), Validation},
        {Gltf(R"("nodes":[{"translation":[1e39,0,0]}])"), Validation},
        {Gltf(R"("nodes":[{"skin":0}])"), Validation},
        {Gltf(R"("nodes":[{"weights":[1]}])"), Validation},
        {Gltf(R"("nodes":[])"), Validation},
        {Gltf(R"("nodes":[{"children":[]}])"), Validation},
        {Gltf(R"("nodes":[{"children":[1,1]}])"), Validation},
        {Gltf(R"("meshes":[{"primitives":[]}])"), Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{}}]}])"), Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"targets":[]}]}])"), Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"mode":-1}]}])"), Validation},
        {Gltf(R"("extensionsUsed":[])"), Validation},
        {Gltf(R"("extensionsUsed":["A","A"])"), Validation},
        {Gltf(R"("nodes":[{"mesh":-1}])"), Validation},
        {Gltf(R"("nodes":[{"mesh":1.5}])"), Validation},
        {Gltf(R"("nodes":[{"mesh":2147483648}])"), Validation},
        {Gltf(R"("nodes":[{"children":[-1]}])"), Validation},
        {Gltf(R"("scenes":[{"nodes":[0]}],"scene":-1)"), Validation},
        {Gltf(R"("scene":0)"), Validation},
        {Gltf(R"("accessors":[{"bufferView":-1,"componentType":5126,"count":1,"type":"SCALAR"}])"), Validation},
        {Gltf(R"("buffers":[{"byteLength":0}])"), Validation},
        {Gltf(R"("buffers":[{"byteLength":18446744073709551616}])"), Validation},
        {Gltf(R"("bufferViews":[{"buffer":0,"byteLength":4,"byteStride":6}])"), Validation},
        {Gltf(R"("bufferViews":[{"buffer":0,"byteLength":4,"byteStride":256}])"), Validation},
        {Gltf(R"("bufferViews":[{"byteLength":4}])"), Validation},
        {Gltf(R"("images":[{"uri":"a.png","bufferView":0,"mimeType":"image/png"}])"), Validation},
        {Gltf(R"("images":[{}])"), Validation},
        {Gltf(R"("images":[{"bufferView":0}])"), Validation},
        {Gltf(R"("skins":[{"joints":[]}])"), Validation},
        {Gltf(R"("animations":[{"channels":[],"samplers":[{"input":0,"output":1}]}])"), Validation},
        {Gltf(R"("animations":[{"channels":[{"sampler":0,"target":{}}],"samplers":[{"input":0,"output":1}]}])"),
         Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},
              "extensions":{"KHR_draco_mesh_compression":{"attributes":{"POSITION":0}}}}]}])"),
         Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},
              "extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":{"POSITION":-1}}}}]}])"),
         Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},
              "extensions":{"KHR_draco_mesh_compression":{"bufferView":"0","attributes":{"POSITION":0}}}}]}])"),
         Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},
              "extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":[0]}}}]}])"),
         Validation},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},
              "extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":{"POSITION":4294967296}}}}]}])"),
         Validation},
        {Gltf(R"("materials":[{"extensions":{"KHR_materials_pbrSpecularGlossiness":{"glossinessFactor":2}}}])"),
         Validation},
        {Gltf(R"("materials":[{"extensions":{"KHR_materials_pbrSpecularGlossiness":{"diffuseTexture":{}}}}])"),
         Validation},
        {Gltf(
             R"("materials":[{"emissiveTexture":{"index":0,"extensions":{"KHR_texture_transform":{"offset":[1,2,3]}}}}])"),
         Validation},
        {Gltf(
             R"("materials":[{"emissiveTexture":{"index":0,"extensions":{"KHR_texture_transform":{"texCoord":-1}}}}])"),
         Validation},
    };
    for (const auto& c : cases) {
        try {
            Read(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const GLTFValidationException&) {
            EXPECT_EQ(c.kind, Validation) << c.json;
        } catch (const GLTFParseException&) {
            EXPECT_EQ(c.kind, Parse) << c.json;
        }
    }
}

TEST(DeserializeTest, ValidationTextNamesTheMember)
{
    try {
        Read(Gltf(R"("nodes":[{},{"rotation":[0,0,0,7]}])"));
        FAIL();
    } catch (const GLTFValidationException& e) {
        EXPECT_NE(std::string(e.what()).find("/nodes/1/rotation/3"), std::string::npos) << e.what();
    }
}

// What a refusal says is logged as the reason a file was not read.
TEST(DeserializeTest, RefusalsSayWhy)
{
    const struct
    {
        std::string json;
        const char* reason;
    } cases[] = {
        {"{\"asset\":", "JSON parse error at offset 9: Invalid value."},
        {Gltf() + " x", "JSON parse error at offset 28: The document root must not be followed by other values."},
        {Gltf("\"extras\":" + std::string(300, '[')), "JSON nested deeper than 256 levels at offset 291"},
        {"{}", "Invalid glTF at '/asset': is required"},
        {Gltf(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},
            "extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":{"POSITION":-1}}}}]}])"),
         "Invalid glTF at '/meshes/0/primitives/0/extensions/KHR_draco_mesh_compression/attributes/POSITION': must be "
         "an integer from 0 to 4294967295"},
    };
    for (const auto& test : cases) {
        try {
            Read(test.json);
            ADD_FAILURE() << "accepted: " << test.json;
        } catch (const GLTFException& e) {
            EXPECT_EQ(std::string(e.what()), test.reason);
        }
    }
}

TEST(DeserializeTest, DeepNestingIsRefusedWithoutRecursion)
{
    const std::string deepest = std::string(255, '[') + std::string(255, ']'); // 256 levels with the root
    EXPECT_NO_THROW(Read(Gltf("\"extras\":" + deepest)));
    const size_t depth = 100000;
    EXPECT_THROW(Read(Gltf("\"extras\":" + std::string(depth, '[') + std::string(depth, ']'))), GLTFParseException);
    EXPECT_THROW(Read(Gltf("\"extras\":" + std::string(depth, '['))), GLTFParseException);
}

TEST(DeserializeTest, EveryTruncationFailsCleanly)
{
    const size_t complete = FullDocument.rfind('}');
    for (size_t length = 0; length < complete; ++length) {
        EXPECT_THROW(Read(FullDocument.substr(0, length)), GLTFException) << length;
    }
}

TEST(DeserializeTest, CorpusFilesDeserialize)
{
    ORBEL_SKIP_WITHOUT_CORPUS();
    size_t files = 0;
    for (const auto& file : TestCorpus::Files({".gltf"})) {
        const std::string text = TestFile::Read(file);
        EXPECT_NO_THROW({
            const Document document = Read(text);
            EXPECT_GE(document.meshes.Size(), 1u) << file;
        }) << file;
        ++files;
    }
    EXPECT_GT(files, 0u);
}
