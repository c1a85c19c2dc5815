/*
 * Copies the four base colour components into slots 0 to 3 in red, green, blue, alpha order, with
 * no clamping here, and sets them on a new appearance.
 */
#include "GLTFModelG_MaterialConverter.hxx"

#include "ModelData_Color.hxx"

namespace orbel {
namespace internal {

ModelData_Appearance GLTFModelG_MaterialConverter::CreateAppearance(const Microsoft::glTF::Material& material)
{
    const Microsoft::glTF::Color4& factor = material.pbrMetallicRoughness.baseColorFactor;
    ModelData_Color color;
    color.SetValue(0, factor.r);
    color.SetValue(1, factor.g);
    color.SetValue(2, factor.b);
    color.SetValue(3, factor.a);
    ModelData_Appearance appearance;
    appearance.Set(color);
    return appearance;
}

}
}
