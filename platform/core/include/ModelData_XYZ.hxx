#ifndef ORBEL_MODELDATA_XYZ_HXX
#define ORBEL_MODELDATA_XYZ_HXX

namespace orbel {

class ModelData_XYZ
{
public:
    constexpr ModelData_XYZ() noexcept = default;
    constexpr ModelData_XYZ(double x, double y, double z) noexcept : myX(x), myY(y), myZ(z) {}

    constexpr double X() const noexcept { return myX; }
    constexpr double Y() const noexcept { return myY; }
    constexpr double Z() const noexcept { return myZ; }

    friend constexpr bool operator==(const ModelData_XYZ& a, const ModelData_XYZ& b) noexcept
    {
        return a.myX == b.myX && a.myY == b.myY && a.myZ == b.myZ;
    }
    friend constexpr bool operator!=(const ModelData_XYZ& a, const ModelData_XYZ& b) noexcept
    {
        return !(a == b);
    }

private:
    double myX = 0.0;
    double myY = 0.0;
    double myZ = 0.0;
};

}

#endif
