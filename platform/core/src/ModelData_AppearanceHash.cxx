/*
 * Hashes an appearance by the contents its equality compares, so equal appearances land in the
 * same bucket. An appearance used as a key in an unordered container must not be changed through
 * another handle, since its hash would change with it.
 */
#include "ModelData_AppearanceHash.hxx"

#include "ModelData_AppearanceImpl.hxx"

#include <functional>
#include <string_view>

namespace orbel {

namespace {

void Combine(size_t& seed, size_t value)
{
    // The shifted seed makes the result depend on the order of the calls.
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

void CombineColor(size_t& seed, const ModelData_Color& color)
{
    for (int i = 0; i < ModelData_Color::NumberOfComponents; ++i) {
        // Equal values must hash alike, and -0 equals +0.
        const float value = color.Value(i);
        Combine(seed, std::hash<float>()(value == 0.0f ? 0.0f : value));
    }
}

}

size_t ModelData_AppearanceHash::operator()(const ModelData_Appearance& appearance) const
{
    const internal::ModelData_AppearanceImpl* impl = appearance.AppearanceImpl();
    if (!impl) {
        return 0;
    }
    size_t seed = 0;
    const Base_UTF16String::CodeUnits& name = impl->Name().Units();
    Combine(seed, std::hash<std::u16string_view>()(std::u16string_view(name.data(), name.size())));
    Combine(seed, impl->HasColor);
    if (impl->HasColor) {
        CombineColor(seed, impl->Color);
    }
    Combine(seed, impl->HasMaterial);
    if (impl->HasMaterial) {
        for (int i = 0; i < ModelData_Material::NumberOfColors; ++i) {
            CombineColor(seed, impl->Material.Color(i));
        }
    }
    // Only the count is mixed in. Appearances with different textures but equal counts may
    // collide, and equality then tells them apart.
    Combine(seed, impl->TextureSet.NumberOfTextures());
    return seed;
}

}
