/*
 * Reads and writes a material's colours through one shared bounds check, so a bad index throws
 * std::out_of_range before the array is touched.
 */
#include "ModelData_Material.hxx"

#include <stdexcept>

namespace orbel {

namespace {

size_t CheckedIndex(int i)
{
    // The sign is tested before the cast below, because -1 converted to size_t would be a huge
    // index.
    if (i < 0 || i >= ModelData_Material::NumberOfColors) {
        throw std::out_of_range("Material colour index out of range");
    }
    return static_cast<size_t>(i);
}

}

const ModelData_Color& ModelData_Material::Color(int i) const
{
    return myColors[CheckedIndex(i)];
}

void ModelData_Material::SetColor(int i, const ModelData_Color& color)
{
    myColors[CheckedIndex(i)] = color;
}

}
