#include "GLTFModelG_TransformationConverter.hxx"

#include "ModelData_Axis1Placement.hxx"
#include "ModelData_Direction.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_Vector.hxx"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::Matrix4;
using Microsoft::glTF::Node;
using Microsoft::glTF::Quaternion;
using Microsoft::glTF::Vector3;
using Matrix = GLTFModelG_TransformationConverter::RawTrsf::Matrix;

constexpr int Dimension = 4;
constexpr int TranslationColumn = 3;

bool IsDefaultTrs(const Node& node)
{
    return node.rotation == Quaternion() && node.scale == Vector3{1.0f, 1.0f, 1.0f} &&
        node.translation == Vector3{0.0f, 0.0f, 0.0f};
}

// a <- a * b, summed in the order k = 0..3.
void MultiplyInPlace(Matrix a, const Matrix b)
{
    Matrix product;
    for (int r = 0; r < Dimension; ++r) {
        for (int c = 0; c < Dimension; ++c) {
            double sum = 0.0;
            for (int k = 0; k < Dimension; ++k) {
                sum += a[r][k] * b[k][c];
            }
            product[r][c] = sum;
        }
    }
    std::memcpy(a, product, sizeof(product));
}

double Determinant(const Matrix m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
        m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Normals follow the inverse transpose of the linear part, so that they stay
// perpendicular to the faces under non-uniform scales and point outward under a
// mirror as the turned faces do. It is taken as the cofactor matrix over
// sign(det) |det|^(2/3): the same directions, a rotation with a uniform scale
// gives the bare rotation, and a placement that flattens an axis still gives the
// limit directions. Normals are made unit length after the transformation.
void SetNormalMatrix(const Matrix position, Matrix normal)
{
    const double determinant = Determinant(position);
    const double divisor = determinant == 0.0 ? 1.0 : std::copysign(std::cbrt(determinant * determinant), determinant);
    for (int r = 0; r < 3; ++r) {
        const int r1 = (r + 1) % 3;
        const int r2 = (r + 2) % 3;
        for (int c = 0; c < 3; ++c) {
            const int c1 = (c + 1) % 3;
            const int c2 = (c + 2) % 3;
            normal[r][c] = (position[r1][c1] * position[r2][c2] - position[r1][c2] * position[r2][c1]) / divisor;
        }
        normal[r][TranslationColumn] = 0.0;
    }
    for (int c = 0; c < Dimension; ++c) {
        normal[TranslationColumn][c] = c == TranslationColumn ? 1.0 : 0.0;
    }
}

// Sets the rotation of a quaternion as stored (not normalised first). Nothing is
// set when the angle is zero or the axis cannot be found, so no NaN reaches the
// transformation.
void SetQuaternionRotation(const Node& node, ModelData_Transformation& transformation)
{
    const Quaternion& q = node.rotation;
    const float angle = std::acos(q.w) + std::acos(q.w);
    const double angleRadians = angle;
    if (angleRadians == 0.0 || !std::isfinite(angleRadians)) {
        return;
    }
    const float s = std::sqrt(1.0f - q.w * q.w);
    if (s == 0.0f) {
        return;
    }
    double ax = q.x / s;
    double ay = q.y / s;
    double az = q.z / s;
    const double length = std::sqrt((ay * ay + ax * ax) + az * az);
    if (!std::isfinite(length) || !(length > DBL_MIN)) {
        return;
    }
    ax /= length;
    ay /= length;
    az /= length;
    const ModelData_Point origin(node.translation.x, node.translation.y, node.translation.z);
    transformation.SetRotation(ModelData_Axis1Placement(origin, ModelData_Direction(ax, ay, az)), angleRadians);
}

}

bool GLTFModelG_TransformationConverter::Convert(const Node& node, ModelData_Transformation& transformation,
                                                 double scale)
{
    if (IsDefaultTrs(node)) {
        return node.matrix != Matrix4();
    }
    if (node.rotation != Quaternion()) {
        SetQuaternionRotation(node, transformation);
    }
    transformation.SetTranslationPart(ModelData_Vector(static_cast<double>(node.translation.x) * scale,
                                                       static_cast<double>(node.translation.y) * scale,
                                                       static_cast<double>(node.translation.z) * scale));
    return true;
}

void GLTFModelG_TransformationConverter::Compose(RawTrsf::Matrix position, const Node& node, double scale)
{
    Matrix t = {};
    t[3][3] = 1.0;
    ModelData_Transformation transformation;
    const bool placed = Convert(node, transformation, scale);
    if (placed && node.matrix != Matrix4()) {
        // glTF stores the matrix column by column.
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                t[r][c] = node.matrix.values[Dimension * c + r];
            }
        }
        for (int r = 0; r < 3; ++r) {
            t[r][TranslationColumn] = node.matrix.values[Dimension * TranslationColumn + r] * scale;
        }
    } else if (placed) {
        transformation.RotationPart(t[0][0], t[0][1], t[0][2], t[1][0], t[1][1], t[1][2], t[2][0], t[2][1], t[2][2]);
        const ModelData_Vector translation = transformation.TranslationPart();
        t[0][TranslationColumn] = translation.X();
        t[1][TranslationColumn] = translation.Y();
        t[2][TranslationColumn] = translation.Z();
        const float nodeScale[3] = {node.scale.x, node.scale.y, node.scale.z};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                t[r][c] *= nodeScale[c];
            }
        }
    } else {
        t[0][0] = node.scale.x;
        t[1][1] = node.scale.y;
        t[2][2] = node.scale.z;
    }
    MultiplyInPlace(position, t);
}

void GLTFModelG_TransformationConverter::SetIdentity(RawTrsf::Matrix position)
{
    for (int r = 0; r < Dimension; ++r) {
        for (int c = 0; c < Dimension; ++c) {
            position[r][c] = r == c ? 1.0 : 0.0;
        }
    }
}

GLTFModelG_TransformationConverter::RawTrsf GLTFModelG_TransformationConverter::Finish(const RawTrsf::Matrix position)
{
    RawTrsf result;
    std::memcpy(result.position, position, sizeof(result.position));
    SetNormalMatrix(result.position, result.normal);
    return result;
}

GLTFModelG_TransformationConverter::RawTrsf
GLTFModelG_TransformationConverter::Accumulate(const std::vector<const Node*>& stack, double scale)
{
    Matrix position;
    SetIdentity(position);
    for (const Node* node : stack) {
        Compose(position, *node, scale);
    }
    return Finish(position);
}

bool GLTFModelG_TransformationConverter::IsMirroring(const RawTrsf::Matrix& m)
{
    return Determinant(m) < 0.0;
}

}
}
