#ifndef ORBEL_MODELDATA_TRANSFORMATION_HXX
#define ORBEL_MODELDATA_TRANSFORMATION_HXX

#include "ModelData_Axis1Placement.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_Vector.hxx"
#include "ModelData_XYZ.hxx"

#include <array>

namespace orbel {

// Rigid transformation with a uniform scale factor; the identity by default.
class ModelData_Transformation
{
public:
    ModelData_Transformation() = default;

    // The rotation part becomes the right-handed rotation about the axis by
    // angle radians. An invalid direction or a non-finite angle changes
    // nothing. Never throws.
    void SetRotation(const ModelData_Axis1Placement& axis, double angle) noexcept;

    // Rotation and scale are kept.
    void SetTranslationPart(const ModelData_Vector& translation) noexcept;

    // The 3x3 rotation without the scale factor, row by row.
    void RotationPart(double& r00, double& r01, double& r02, double& r10, double& r11, double& r12, double& r20,
                      double& r21, double& r22) const noexcept;

    ModelData_Vector TranslationPart() const noexcept;

    // A unit axis and an angle in [0, pi]; without rotation (0, 0, 1) and 0.
    void Rotation(ModelData_XYZ& axis, double& angle) const noexcept;

    double ScaleFactor() const noexcept;
    // A finite factor other than zero; a negative one mirrors (through the origin, before the
    // rotation). Anything else throws std::invalid_argument.
    void SetScaleFactor(double factor);

    // Exactly: no rotation, zero translation, scale 1.
    bool IsIdentity() const noexcept;

    // The composition that applies t first, then this.
    ModelData_Transformation Multiplied(const ModelData_Transformation& t) const noexcept;
    ModelData_Point Apply(const ModelData_Point& point) const noexcept;

private:
    // p' = myScale * myRotation * p + myTranslation; rotation row by row.
    std::array<double, 9> myRotation{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    std::array<double, 3> myTranslation{0.0, 0.0, 0.0};
    double myScale = 1.0;
};

}

#endif
