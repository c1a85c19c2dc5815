#ifndef ORBEL_MODELDATA_MATERIAL_HXX
#define ORBEL_MODELDATA_MATERIAL_HXX

#include "ModelData_Color.hxx"

#include <array>

namespace orbel {

// Four RGBA colours in a fixed order, first to fourth.
class ModelData_Material
{
public:
    static constexpr int NumberOfColors = 4;

    ModelData_Material() noexcept = default;

    // i is 0 (first) to 3 (fourth); other values throw std::out_of_range.
    const ModelData_Color& Color(int i) const;
    void SetColor(int i, const ModelData_Color& color);

    friend bool operator==(const ModelData_Material& a, const ModelData_Material& b) noexcept
    {
        return a.myColors == b.myColors;
    }
    friend bool operator!=(const ModelData_Material& a, const ModelData_Material& b) noexcept { return !(a == b); }

private:
    std::array<ModelData_Color, NumberOfColors> myColors;
};

}

#endif
