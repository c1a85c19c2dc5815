#pragma once

#include <gltfkit/Color3.hxx>
#include <gltfkit/Color4.hxx>
#include <gltfkit/Extension.hxx>
#include <gltfkit/TextureInfo.hxx>

#include <memory>

namespace Microsoft { namespace glTF { namespace KHR { namespace Materials {

// "KHR_materials_pbrSpecularGlossiness" on a material.
class SpecularGlossiness : public Extension
{
public:
    static constexpr const char* Name = "KHR_materials_pbrSpecularGlossiness";

    std::unique_ptr<Extension> Clone() const override;

    Color4 diffuseFactor = {1.0f, 1.0f, 1.0f, 1.0f};
    TextureInfo diffuseTexture;
    Color3 specularFactor = {1.0f, 1.0f, 1.0f};
    float glossinessFactor = 1.0f;
    TextureInfo specularGlossinessTexture;
};

}}}} // namespace Microsoft::glTF::KHR::Materials
