#ifndef ORBEL_MODELDATA_COLOR_HXX
#define ORBEL_MODELDATA_COLOR_HXX

#include <array>

namespace orbel {

// RGBA colour of four floats; opaque black by default.
class ModelData_Color
{
public:
    static constexpr int NumberOfComponents = 4;

    ModelData_Color() noexcept = default;
    ModelData_Color(float r, float g, float b, float a = 1.0f) noexcept
        : myValues{r, g, b, a}
    { }

    // i is 0 (R) to 3 (A); other values throw std::out_of_range.
    float Value(int i) const;
    void SetValue(int i, float value);

    float R() const noexcept { return myValues[0]; }
    float G() const noexcept { return myValues[1]; }
    float B() const noexcept { return myValues[2]; }
    float A() const noexcept { return myValues[3]; }

    friend bool operator==(const ModelData_Color& a, const ModelData_Color& b) noexcept
    {
        return a.myValues == b.myValues;
    }
    friend bool operator!=(const ModelData_Color& a, const ModelData_Color& b) noexcept { return !(a == b); }

private:
    std::array<float, NumberOfComponents> myValues{0.0f, 0.0f, 0.0f, 1.0f};
};

}

#endif
