#ifndef ORBEL_MODELDATA_AXIS1PLACEMENT_HXX
#define ORBEL_MODELDATA_AXIS1PLACEMENT_HXX

#include "ModelData_Direction.hxx"
#include "ModelData_Point.hxx"

namespace orbel {

class ModelData_Axis1Placement
{
public:
    ModelData_Axis1Placement(const ModelData_Point& origin, const ModelData_Direction& direction) noexcept
        : myLocation(origin)
        , myDirection(direction)
    { }

    const ModelData_Point& Location() const noexcept { return myLocation; }
    const ModelData_Direction& Direction() const noexcept { return myDirection; }

private:
    ModelData_Point myLocation;
    ModelData_Direction myDirection;
};

}

#endif
