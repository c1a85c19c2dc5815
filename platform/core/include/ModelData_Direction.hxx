#ifndef ORBEL_MODELDATA_DIRECTION_HXX
#define ORBEL_MODELDATA_DIRECTION_HXX

namespace orbel {

// A unit vector. Never throws: a zero or non-finite vector is kept as given
// and reports IsValid() false.
class ModelData_Direction
{
public:
    ModelData_Direction(double x, double y, double z) noexcept;

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    double Z() const noexcept { return myZ; }
    bool IsValid() const noexcept { return myIsValid; }

private:
    double myX;
    double myY;
    double myZ;
    bool myIsValid;
};

}

#endif
