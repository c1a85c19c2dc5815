/*
 * Holds a placement as a row-major 3x3 rotation, a translation and one uniform scale factor, and
 * maps a point p to scale * (rotation * p) + translation. The setters each replace their own part,
 * except that setting a rotation also overwrites the translation. Composition and point mapping
 * share the same helper for the matrix-vector product, so both follow the same row-major
 * convention.
 */
#include "ModelData_Transformation.hxx"

#include <cmath>
#include <stdexcept>

namespace orbel {

namespace {

// Row-major, as is each matrix here: element (row, col) sits at row * 3 + col, so index 5 is row
// 1, column 2.
constexpr std::array<double, 9> IdentityRotation{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};

bool IsFinite(const ModelData_Point& p)
{
    return std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(p.Z());
}

// Row-by-row product a * b of two 3x3 matrices.
std::array<double, 9> Product(const std::array<double, 9>& a, const std::array<double, 9>& b)
{
    std::array<double, 9> result{};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t col = 0; col < 3; ++col) {
            result[row * 3 + col] = a[row * 3] * b[col] + a[row * 3 + 1] * b[3 + col] + a[row * 3 + 2] * b[6 + col];
        }
    }
    return result;
}

std::array<double, 3> Rotated(const std::array<double, 9>& r, double x, double y, double z)
{
    return {r[0] * x + r[1] * y + r[2] * z, r[3] * x + r[4] * y + r[5] * z, r[6] * x + r[7] * y + r[8] * z};
}

}

// Invalid or non-finite input leaves the transformation as it was, without a report to the caller.
// Valid input replaces the translation too, so a separate translation part must be set after this
// call. The scale factor is untouched.
void ModelData_Transformation::SetRotation(const ModelData_Axis1Placement& axis, double angle) noexcept
{
    const ModelData_Direction& d = axis.Direction();
    const ModelData_Point& o = axis.Location();
    if (!d.IsValid() || !std::isfinite(angle) || !IsFinite(o)) {
        return;
    }
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    const double x = d.X();
    const double y = d.Y();
    const double z = d.Z();
    // Axis-angle (Rodrigues) formula, which relies on a direction of unit length. For a quarter
    // turn about Z, c = 0, s = 1 and t = 1 give the rows (0, -1, 0), (1, 0, 0), (0, 0, 1).
    myRotation = {c + x * x * t,     x * y * t - z * s, x * z * t + y * s, y * x * t + z * s, c + y * y * t,
                  y * z * t - x * s, z * x * t - y * s, z * y * t + x * s, c + z * z * t};
    // A rotation about the axis line: its origin stays in place.
    const std::array<double, 3> ro = Rotated(myRotation, o.X(), o.Y(), o.Z());
    // With scale 1, a quarter turn about the Z-parallel line through (1, 0, 0) gives ro = (0, 1,
    // 0) and translation (1, -1, 0), which brings (1, 0, 0) back onto itself.
    myTranslation = {o.X() - ro[0], o.Y() - ro[1], o.Z() - ro[2]};
}

void ModelData_Transformation::SetTranslationPart(const ModelData_Vector& translation) noexcept
{
    myTranslation = {translation.X(), translation.Y(), translation.Z()};
}

void ModelData_Transformation::RotationPart(double& r00, double& r01, double& r02, double& r10, double& r11,
                                            double& r12, double& r20, double& r21, double& r22) const noexcept
{
    r00 = myRotation[0];
    r01 = myRotation[1];
    r02 = myRotation[2];
    r10 = myRotation[3];
    r11 = myRotation[4];
    r12 = myRotation[5];
    r20 = myRotation[6];
    r21 = myRotation[7];
    r22 = myRotation[8];
}

ModelData_Vector ModelData_Transformation::TranslationPart() const noexcept
{
    return ModelData_Vector(myTranslation[0], myTranslation[1], myTranslation[2]);
}

// Recovers axis and angle by way of a quaternion (w, x, y, z). The angle comes out between 0 and
// pi, and the axis has unit length.
void ModelData_Transformation::Rotation(ModelData_XYZ& axis, double& angle) const noexcept
{
    // Unit quaternion of the rotation matrix, taken from its largest
    // diagonal term so that no division is by a small number.
    const std::array<double, 9>& r = myRotation;
    const double trace = r[0] + r[4] + r[8];
    double w, x, y, z;
    // A quarter turn about Z has trace 1, so s = 2 * sqrt(2), w = z = 0.707 and x = y = 0, which
    // ends as axis Z and angle pi / 2.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        w = s / 4.0;
        x = (r[7] - r[5]) / s;
        y = (r[2] - r[6]) / s;
        z = (r[3] - r[1]) / s;
    } else if (r[0] > r[4] && r[0] > r[8]) {
        // Reached for turns near pi, where w is close to 0 and unfit as a divisor. A half turn
        // about X has diagonal (1, -1, -1), so s = 4, x = 1 and w = 0.
        const double s = std::sqrt(1.0 + r[0] - r[4] - r[8]) * 2.0;
        w = (r[7] - r[5]) / s;
        x = s / 4.0;
        y = (r[1] + r[3]) / s;
        z = (r[2] + r[6]) / s;
    } else if (r[4] > r[8]) {
        const double s = std::sqrt(1.0 + r[4] - r[0] - r[8]) * 2.0;
        w = (r[2] - r[6]) / s;
        x = (r[1] + r[3]) / s;
        y = s / 4.0;
        z = (r[5] + r[7]) / s;
    } else {
        const double s = std::sqrt(1.0 + r[8] - r[0] - r[4]) * 2.0;
        w = (r[3] - r[1]) / s;
        x = (r[2] + r[6]) / s;
        y = (r[5] + r[7]) / s;
        z = s / 4.0;
    }
    // A quaternion and its negation describe the same rotation; the one with w >= 0 keeps the
    // angle from exceeding pi.
    if (w < 0.0) {
        w = -w;
        x = -x;
        y = -y;
        z = -z;
    }
    const double sine = std::sqrt(x * x + y * y + z * z);
    // No rotation has no axis of its own, so Z is reported with angle 0. Written as a negation,
    // the test also catches NaN, which would fail a plain comparison with 0.
    if (!(sine > 0.0)) {
        axis = ModelData_XYZ(0.0, 0.0, 1.0);
        angle = 0.0;
        return;
    }
    axis = ModelData_XYZ(x / sine, y / sine, z / sine);
    // atan2 stays accurate for small angles, where an arc cosine of w would lose digits.
    angle = 2.0 * std::atan2(sine, w);
}

double ModelData_Transformation::ScaleFactor() const noexcept
{
    return myScale;
}

void ModelData_Transformation::SetScaleFactor(double factor)
{
    // Zero would collapse each point onto the translation. Negative factors are accepted and
    // mirror through the origin.
    if (!std::isfinite(factor) || factor == 0.0) {
        throw std::invalid_argument("A scale factor must be finite and not zero");
    }
    myScale = factor;
}

bool ModelData_Transformation::IsIdentity() const noexcept
{
    // Exact comparison without tolerance: a rotation that is off by rounding alone does not count
    // as identity.
    return myRotation == IdentityRotation && myTranslation[0] == 0.0 && myTranslation[1] == 0.0 &&
        myTranslation[2] == 0.0 && myScale == 1.0;
}

// The result applies t first and this transformation second.
ModelData_Transformation ModelData_Transformation::Multiplied(const ModelData_Transformation& t) const noexcept
{
    ModelData_Transformation result;
    result.myRotation = Product(myRotation, t.myRotation);
    result.myScale = myScale * t.myScale;
    const std::array<double, 3> moved = Rotated(myRotation, t.myTranslation[0], t.myTranslation[1], t.myTranslation[2]);
    for (size_t i = 0; i < 3; ++i) {
        // The translation of t passes through this rotation and scale before this translation is
        // added. With no rotation, scale 2 and translation 1 along X, a t that moves by 3 yields 2
        // * 3 + 1 = 7.
        result.myTranslation[i] = myScale * moved[i] + myTranslation[i];
    }
    return result;
}

ModelData_Point ModelData_Transformation::Apply(const ModelData_Point& point) const noexcept
{
    const std::array<double, 3> r = Rotated(myRotation, point.X(), point.Y(), point.Z());
    return ModelData_Point(myScale * r[0] + myTranslation[0], myScale * r[1] + myTranslation[1],
                           myScale * r[2] + myTranslation[2]);
}

}
