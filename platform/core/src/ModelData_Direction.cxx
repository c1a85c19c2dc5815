/*
 * Builds a unit vector and records whether that was possible.
 */
#include "ModelData_Direction.hxx"

#include <cmath>

namespace orbel {

ModelData_Direction::ModelData_Direction(double x, double y, double z) noexcept
    : myX(x)
    , myY(y)
    , myZ(z)
    , myIsValid(false)
{
    // For (3, 0, 4) the length is 5, giving (0.6, 0, 0.8). A zero, NaN or infinite length leaves
    // the input unscaled and the direction invalid. That includes components near 1e200, whose
    // squares overflow, and near 1e-200, whose squares vanish.
    const double length = std::sqrt(x * x + y * y + z * z);
    if (std::isfinite(length) && length > 0.0) {
        myX = x / length;
        myY = y / length;
        myZ = z / length;
        myIsValid = true;
    }
}

}
