/*
 * Writes a placement into a glTF node as separate translation, rotation and scale. Lengths and
 * axis-angle values are worked out in double and narrowed to float at the end.
 */
#include "GLTFModelWG_TransformationConverter.hxx"

#include <cmath>

namespace orbel {
namespace internal {

GLTFModelWG_TransformationConverter::GLTFModelWG_TransformationConverter(
    const ModelData_Transformation& theTransformation, double theDivisor)
    : myTransformation(theTransformation)
    , myDivisor(theDivisor)
{ }

void GLTFModelWG_TransformationConverter::ApplyTransformation(Microsoft::glTF::Node& node) const
{
    if (myTransformation.IsIdentity()) {
        return;
    }
    const ModelData_Vector t = myTransformation.TranslationPart();
    node.translation =
        Microsoft::glTF::Vector3{static_cast<float>(t.X() / myDivisor), static_cast<float>(t.Y() / myDivisor),
                                 static_cast<float>(t.Z() / myDivisor)};

    ModelData_XYZ axis(0.0, 0.0, 0.0);
    double angle = 0.0;
    myTransformation.Rotation(axis, angle);
    const double halfAngle = angle * 0.5;
    const double s = std::sin(halfAngle);
    // The half angle turns axis and angle into glTF's x, y, z, w quaternion: a 90 degree turn
    // about Z gives about (0, 0, 0.707, 0.707).
    node.rotation =
        Microsoft::glTF::Quaternion{static_cast<float>(axis.X() * s), static_cast<float>(axis.Y() * s),
                                    static_cast<float>(axis.Z() * s), static_cast<float>(std::cos(halfAngle))};

    // A ratio, so the divisor does not apply.
    const auto scale = static_cast<float>(myTransformation.ScaleFactor());
    node.scale = Microsoft::glTF::Vector3{scale, scale, scale};
}

}
}
