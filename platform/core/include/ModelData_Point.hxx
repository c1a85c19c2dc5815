#ifndef ORBEL_MODELDATA_POINT_HXX
#define ORBEL_MODELDATA_POINT_HXX

namespace orbel {

class ModelData_Point
{
public:
    constexpr ModelData_Point() noexcept = default;
    constexpr ModelData_Point(double x, double y, double z) noexcept : myX(x), myY(y), myZ(z) {}

    constexpr double X() const noexcept { return myX; }
    constexpr double Y() const noexcept { return myY; }
    constexpr double Z() const noexcept { return myZ; }

    friend constexpr bool operator==(const ModelData_Point& a, const ModelData_Point& b) noexcept
    {
        return a.myX == b.myX && a.myY == b.myY && a.myZ == b.myZ;
    }
    friend constexpr bool operator!=(const ModelData_Point& a, const ModelData_Point& b) noexcept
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
