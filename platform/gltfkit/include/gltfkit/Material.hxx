/*
 * Holds a glTF material as plain values whose visible initializers equal the schema's defaults, so
 * a material built without setting them means the same as JSON that omits them.
 */
#pragma once

#include <gltfkit/Color3.hxx>
#include <gltfkit/Color4.hxx>
#include <gltfkit/TextureInfo.hxx>
#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <cstdint>

namespace Microsoft { namespace glTF {

enum class AlphaMode : uint8_t
{
    Opaque,
    Mask,
    Blend
};

struct NormalTextureInfo : TextureInfo
{
    float scale = 1.0f;
};

struct OcclusionTextureInfo : TextureInfo
{
    // Blends towards no occlusion: 1 + strength * (sample - 1), so strength 0.5 turns a sample of
    // 0.4 into 0.7.
    float strength = 1.0f;
};

struct Material : glTFChildOfRootProperty
{
    struct PBRMetallicRoughness : glTFProperty
    {
        Color4 baseColorFactor = {1.0f, 1.0f, 1.0f, 1.0f};
        TextureInfo baseColorTexture;
        float metallicFactor = 1.0f;
        float roughnessFactor = 1.0f;
        TextureInfo metallicRoughnessTexture;
    };

    PBRMetallicRoughness pbrMetallicRoughness;
    NormalTextureInfo normalTexture;
    OcclusionTextureInfo occlusionTexture;
    TextureInfo emissiveTexture;
    Color3 emissiveFactor;
    AlphaMode alphaMode = AlphaMode::Opaque;
    // Matters only under Mask: alpha of at least this value renders opaque, anything lower fully
    // transparent.
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
};

}} // namespace Microsoft::glTF
