#ifndef ORBEL_MODELDATA_BOX_HXX
#define ORBEL_MODELDATA_BOX_HXX

#include "ModelData_Point.hxx"

namespace orbel {

class ModelData_Box
{
public:
    ModelData_Box(const ModelData_Point& minCorner, const ModelData_Point& maxCorner) noexcept
        : myMin(minCorner)
        , myMax(maxCorner)
    { }

    const ModelData_Point& MinCorner() const noexcept { return myMin; }
    const ModelData_Point& MaxCorner() const noexcept { return myMax; }

    friend bool operator==(const ModelData_Box& a, const ModelData_Box& b) noexcept
    {
        return a.myMin == b.myMin && a.myMax == b.myMax;
    }
    friend bool operator!=(const ModelData_Box& a, const ModelData_Box& b) noexcept { return !(a == b); }

private:
    ModelData_Point myMin;
    ModelData_Point myMax;
};

}

#endif
