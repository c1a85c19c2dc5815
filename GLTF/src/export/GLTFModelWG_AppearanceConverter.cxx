#include "GLTFModelWG_AppearanceConverter.hxx"

#include "GLTFModelWG_TextureConverter.hxx"

#include <ModelData_Material.hxx>

#include <algorithm>
#include <cmath>

namespace orbel {
namespace internal {

namespace {

// Positions of the colours in the core material.
const int BaseColorIndex = 1;
const int RoughnessColorIndex = 2;
const int MetallicColorIndex = 3;

const float OpaqueAlpha = 1.0f;
// glTF's default of the base colour components and of both factors.
const float DefaultFactor = 1.0f;
// glTF multiplies the emissive texture by this factor: all of the texture shows.
const Microsoft::glTF::Color3 FullEmission{1.0f, 1.0f, 1.0f};

// glTF factors lie in [0, 1]; a value that is not a number takes the default.
float Factor(float value)
{
    if (std::isnan(value)) {
        return DefaultFactor;
    }
    return std::clamp(value, 0.0f, 1.0f);
}

float MeanRGB(const ModelData_Color& color)
{
    return (color.R() + color.G() + color.B()) / 3.0f;
}

}

void GLTFModelWG_AppearanceConverter::Convert(const ModelData_Appearance& appearance,
                                              Microsoft::glTF::MeshPrimitive& primitive,
                                              Microsoft::glTF::Document& document, bool writeTextures)
{
    Microsoft::glTF::Material material;
    material.name = appearance.Name().ToUTF8().Data();
    material.doubleSided = true;

    ModelData_Material coreMaterial;
    appearance.ToMaterial(coreMaterial);

    auto& pbr = material.pbrMetallicRoughness;
    const ModelData_Color base = coreMaterial.Color(BaseColorIndex);
    pbr.metallicFactor = Factor(MeanRGB(coreMaterial.Color(MetallicColorIndex)));
    pbr.roughnessFactor = Factor(1.0f - MeanRGB(coreMaterial.Color(RoughnessColorIndex)));
    pbr.baseColorFactor =
        Microsoft::glTF::Color4{Factor(base.R()), Factor(base.G()), Factor(base.B()), Factor(base.A())};
    material.alphaMode =
        base.A() == OpaqueAlpha ? Microsoft::glTF::AlphaMode::Opaque : Microsoft::glTF::AlphaMode::Blend;

    if (writeTextures && GLTFModelWG_TextureConverter::Convert(appearance.TextureSet(), document, material)) {
        material.alphaMode = Microsoft::glTF::AlphaMode::Mask;
        if (!material.emissiveTexture.index.empty()) {
            material.emissiveFactor = FullEmission;
        }
    }

    const auto& stored =
        document.materials.Append(std::move(material), Microsoft::glTF::AppendIdPolicy::GenerateOnEmpty);
    primitive.materialId = stored.id;
}

}
}
