#ifndef ORBEL_MODELDATA_POINT2D_HXX
#define ORBEL_MODELDATA_POINT2D_HXX

namespace orbel {

class ModelData_Point2d
{
public:
    constexpr ModelData_Point2d() noexcept = default;
    constexpr ModelData_Point2d(double u, double v) noexcept
        : myX(u)
        , myY(v)
    { }

    constexpr double X() const noexcept { return myX; }
    constexpr double Y() const noexcept { return myY; }

    friend constexpr bool operator==(const ModelData_Point2d& a, const ModelData_Point2d& b) noexcept
    {
        return a.myX == b.myX && a.myY == b.myY;
    }
    friend constexpr bool operator!=(const ModelData_Point2d& a, const ModelData_Point2d& b) noexcept
    {
        return !(a == b);
    }

private:
    double myX = 0.0;
    double myY = 0.0;
};

}

#endif
