/*
 * Checks how KHR extensions are written to JSON and read back. The tests attach typed extensions
 * or raw JSON text to a material or mesh primitive and serialize it against a small document,
 * which turns ids into indices. The result is compared as text, expected to be refused, or wrapped
 * in a minimal glTF document and deserialized again.
 */
#include <gltfkit/AttributeSemantics.hxx>
#include <gltfkit/Deserialize.hxx>
#include <gltfkit/KHRExtensions.hxx>

#include <gltfkit/JsonAllocator.hxx>

#include "KitTestSupport.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <typeindex>

using namespace Microsoft::glTF;

namespace {

std::string Text(const JsonValue& value)
{
    JsonStringBuffer buffer;
    JsonWriter writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// A document whose buffer view "dv" and texture "tx" sit at position 1.
Document TwoOfEach()
{
    Document document;
    // The target comes second so that its index is 1; an index of 0 could also come from a default
    // value.
    KitTest::AppendWithIds(document.bufferViews, {"other", "dv"});
    KitTest::AppendWithIds(document.textures, {"other", "tx"});
    return document;
}

std::string Serialized(const glTFProperty& property, std::type_index owner, const Document& document)
{
    // This document lends its allocator to the serialized value, so it has to outlive the
    // conversion to text.
    JsonDocument json;
    return Text(KHR::GetKHRExtensionSerializer().Serialize(property, owner, document, json.GetAllocator()));
}

}

TEST(KHRExtensionsTest, WritesRegisteredExtensionsWithIndicesAndTextsAsValues)
{
    const Document document = TwoOfEach();
    MeshPrimitive primitive;
    auto draco = std::make_unique<KHR::MeshPrimitives::DracoMeshCompression>();
    draco->bufferViewId = "dv";
    // The order given here does not matter: the expected text has NORMAL before POSITION.
    draco->attributes = {{AttributeSemantics::Position, 0}, {AttributeSemantics::Normal, 1}};
    primitive.SetExtension(std::move(draco));
    // This extension is held as raw text. It must appear in the output as a JSON object, not as a
    // quoted string.
    primitive.extensions["EXT_x"] = R"({"a":[1,2]})";
    EXPECT_EQ(
        Serialized(primitive, typeid(MeshPrimitive), document),
        R"({"KHR_draco_mesh_compression":{"bufferView":1,"attributes":{"NORMAL":1,"POSITION":0}},"EXT_x":{"a":[1,2]}})");
    // With no extensions at all the result is an empty object.
    EXPECT_EQ(Serialized(MeshPrimitive(), typeid(MeshPrimitive), document), "{}");

    Material material;
    auto specular = std::make_unique<KHR::Materials::SpecularGlossiness>();
    // 0.5 and 0.25 are exact in binary, so their decimal text is short and predictable. Factors
    // left at their defaults do not appear in the expected text.
    specular->glossinessFactor = 0.5f;
    specular->diffuseTexture.index = "tx";
    auto transform = std::make_unique<KHR::Textures::TextureTransform>();
    transform->rotation = 0.25f;
    transform->texCoord = 1u;
    // An extension can itself carry extensions. This one must be attached before the outer
    // extension is moved into the material, since that leaves the local pointer null.
    specular->diffuseTexture.SetExtension(std::move(transform));
    material.SetExtension(std::move(specular));
    // An extension without properties is still written, as an empty object, because its presence
    // is the information.
    material.SetExtension(std::make_unique<KHR::Materials::Unlit>());
    EXPECT_EQ(Serialized(material, typeid(Material), document),
              R"({"KHR_materials_pbrSpecularGlossiness":{"diffuseTexture":{"index":1,"extensions":)"
              R"({"KHR_texture_transform":{"rotation":0.25,"texCoord":1}}},"glossinessFactor":0.5},)"
              R"("KHR_materials_unlit":{}})");
}

TEST(KHRExtensionsTest, WhatWouldBeInvalidIsRefused)
{
    const Document document = TwoOfEach();
    // Builds a primitive with one compression extension, so each call below can vary just the view
    // id or the presence of attributes.
    auto serializeDraco = [&](const std::string& view, bool withAttribute) {
        MeshPrimitive primitive;
        auto draco = std::make_unique<KHR::MeshPrimitives::DracoMeshCompression>();
        draco->bufferViewId = view;
        if (withAttribute) {
            draco->attributes[AttributeSemantics::Position] = 0;
        }
        primitive.SetExtension(std::move(draco));
        return Serialized(primitive, typeid(MeshPrimitive), document);
    };
    // The view exists here, so the missing attributes alone cause the refusal.
    EXPECT_THROW(serializeDraco("dv", false), GLTFException);
    // An id that is not in the document has no index to write, and the same holds for the empty id
    // in the next call.
    EXPECT_THROW(serializeDraco("missing", true), GLTFException);
    EXPECT_THROW(serializeDraco("", true), GLTFException);

    Material material;
    auto specular = std::make_unique<KHR::Materials::SpecularGlossiness>();
    // JSON has no notation for NaN, so writing it would give an unreadable file.
    specular->glossinessFactor = std::numeric_limits<float>::quiet_NaN();
    material.SetExtension(std::move(specular));
    EXPECT_THROW(Serialized(material, typeid(Material), document), GLTFException);

    MeshPrimitive onWrongOwner;
    // Unlit is accepted on a material above; on a mesh primitive the same extension must be
    // refused.
    onWrongOwner.SetExtension(std::make_unique<KHR::Materials::Unlit>());
    EXPECT_THROW(Serialized(onWrongOwner, typeid(MeshPrimitive), document), GLTFException);

    MeshPrimitive badText;
    // Raw text is put into the output as a value, so text that does not parse cannot be written.
    badText.extensions["EXT_x"] = "{not json";
    EXPECT_THROW(Serialized(badText, typeid(MeshPrimitive), document), GLTFException);
}

TEST(KHRExtensionsTest, WrittenExtensionsReadBackEqual)
{
    const Document document = TwoOfEach();
    Material material;
    auto specular = std::make_unique<KHR::Materials::SpecularGlossiness>();
    // Values such as 0.1f have no exact decimal short form, so the written digits must be enough
    // to restore the identical float.
    specular->diffuseFactor = {0.1f, 0.2f, 0.3f, 0.4f};
    specular->specularFactor = {0.0f, 0.5f, 1.0f};
    specular->specularGlossinessTexture.index = "tx";
    specular->specularGlossinessTexture.texCoord = 2;
    specular->specularGlossinessTexture.extras = R"({"k":true})";
    material.SetExtension(std::move(specular));
    // The serialized extensions become the only content of one material in an otherwise minimal
    // document.
    const std::string json = R"({"asset":{"version":"2.0"},"materials":[{"extensions":)" +
        Serialized(material, typeid(Material), document) + "}]}";
    const Document readBack = Deserialize(json, KHR::GetKHRExtensionDeserializer());
    // The material has no id in the JSON and is found under its position, "0".
    const auto& read = readBack.materials.Get("0").GetExtension<KHR::Materials::SpecularGlossiness>();
    EXPECT_EQ(read.diffuseFactor, (Color4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(read.specularFactor, (Color3{0.0f, 0.5f, 1.0f}));
    // The id "tx" was written as index 1, and reading turns that number into the text "1"; the
    // original id does not survive.
    EXPECT_EQ(read.specularGlossinessTexture.index, "1");
    EXPECT_EQ(read.specularGlossinessTexture.texCoord, 2u);
    EXPECT_EQ(read.specularGlossinessTexture.extras, R"({"k":true})");
}
