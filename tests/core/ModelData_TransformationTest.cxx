/*
 * Checks directions, transformations and colours on small numeric examples. The transformation
 * tests fill a value through its setters and then observe it through Apply, through the matrix and
 * axis-angle getters, or through IsIdentity. Results that pass through sines and cosines are
 * compared within a tolerance, while values that come back as they were stored are compared
 * exactly.
 */
#include "ModelData_Transformation.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_Direction.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace orbel;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Tolerance = 1e-12;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void ExpectPoint(const ModelData_Point& p, double x, double y, double z)
{
    EXPECT_NEAR(p.X(), x, Tolerance);
    EXPECT_NEAR(p.Y(), y, Tolerance);
    EXPECT_NEAR(p.Z(), z, Tolerance);
}

ModelData_Transformation Rotation(double x, double y, double z, double angle)
{
    ModelData_Transformation t;
    t.SetRotation(ModelData_Axis1Placement(ModelData_Point(), ModelData_Direction(x, y, z)), angle);
    return t;
}

TEST(ModelData_DirectionTest, NormalisesAndNeverThrows)
{
    // The length of (0, 3, 4) is 5, so the stored components are 3/5 and 4/5.
    const ModelData_Direction d(0, 3, 4);
    EXPECT_TRUE(d.IsValid());
    EXPECT_DOUBLE_EQ(d.Y(), 0.6);
    EXPECT_DOUBLE_EQ(d.Z(), 0.8);

    for (const ModelData_Direction& bad : {ModelData_Direction(0, 0, 0), ModelData_Direction(NaN, 1, 0),
                                           ModelData_Direction(std::numeric_limits<double>::infinity(), 0, 0)}) {
        EXPECT_FALSE(bad.IsValid());
    }
    EXPECT_EQ(ModelData_Direction(0, 0, 0).X(), 0.0);
}

TEST(ModelData_TransformationTest, RotatesRightHandedAboutTheAxis)
{
    const ModelData_Transformation t = Rotation(0, 0, 1, Pi / 2);
    ExpectPoint(t.Apply(ModelData_Point(1, 0, 0)), 0, 1, 0);

    double r[9];
    t.RotationPart(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    // The nine values come row by row. For a quarter turn about Z, r[1] is -sin 90° and r[3] is
    // +sin 90°; swapped signs would mean a transposed matrix.
    EXPECT_NEAR(r[1], -1.0, Tolerance);
    EXPECT_NEAR(r[3], 1.0, Tolerance);

    ModelData_XYZ axis;
    double angle = 0;
    // Three quarter turns about -Z equal one quarter turn about +Z. The getter reports the form
    // with the smaller angle, 2π - 3π/2 = π/2, and flips the axis to match.
    Rotation(0, 0, -2, 3 * Pi / 2).Rotation(axis, angle);
    EXPECT_NEAR(angle, Pi / 2, Tolerance);
    EXPECT_NEAR(axis.Z(), 1.0, Tolerance);
}

TEST(ModelData_TransformationTest, InvalidRotationsChangeNothing)
{
    ModelData_Transformation t;
    t.SetRotation(ModelData_Axis1Placement(ModelData_Point(), ModelData_Direction(0, 0, 0)), 1.0);
    t.SetRotation(ModelData_Axis1Placement(ModelData_Point(), ModelData_Direction(0, 0, 1)), NaN);
    EXPECT_TRUE(t.IsIdentity());

    // Start values that differ from the expected ones prove that the getter writes both outputs,
    // even for the identity, where the axis falls back to Z.
    ModelData_XYZ axis(5, 5, 5);
    double angle = 5;
    t.Rotation(axis, angle);
    EXPECT_EQ(axis, ModelData_XYZ(0, 0, 1));
    EXPECT_EQ(angle, 0.0);
}

TEST(ModelData_TransformationTest, TranslationScaleAndComposition)
{
    ModelData_Transformation t = Rotation(0, 0, 1, Pi / 2);
    // Setting the translation keeps the rotation: (1, 0, 0) turns to (0, 1, 0) and then shifts to
    // (10, 1, 0).
    t.SetTranslationPart(ModelData_Vector(10, 0, 0));
    EXPECT_EQ(t.TranslationPart(), ModelData_Vector(10, 0, 0));
    ExpectPoint(t.Apply(ModelData_Point(1, 0, 0)), 10, 1, 0);
    EXPECT_FALSE(t.IsIdentity());

    ModelData_Transformation scale;
    scale.SetScaleFactor(2);
    EXPECT_EQ(scale.ScaleFactor(), 2.0);
    EXPECT_THROW(scale.SetScaleFactor(0), std::invalid_argument);
    EXPECT_THROW(scale.SetScaleFactor(NaN), std::invalid_argument);

    ModelData_Transformation mirror;
    mirror.SetScaleFactor(-1);
    ExpectPoint(mirror.Apply(ModelData_Point(1, 2, 3)), -1, -2, -3);
    EXPECT_FALSE(mirror.IsIdentity());

    // Applies the scale first, then t.
    const ModelData_Transformation both = t.Multiplied(scale);
    // (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and shifts to (10, 2, 0). The opposite
    // order would double the shift too and give (20, 2, 0).
    ExpectPoint(both.Apply(ModelData_Point(1, 0, 0)), 10, 2, 0);
    EXPECT_EQ(both.ScaleFactor(), 2.0);
    EXPECT_TRUE(ModelData_Transformation().IsIdentity());
}

TEST(ModelData_ColorTest, DefaultsToOpaqueBlackAndChecksComponents)
{
    ModelData_Color c;
    EXPECT_EQ(c, ModelData_Color(0, 0, 0, 1));
    // Indices 0 to 3 stand for red, green, blue and alpha, so this changes blue and leaves alpha
    // at 1.
    c.SetValue(2, 0.5f);
    EXPECT_EQ(c.B(), 0.5f);
    EXPECT_EQ(c.Value(3), 1.0f);
    EXPECT_THROW(c.SetValue(4, 1), std::out_of_range);
    EXPECT_THROW(c.Value(-1), std::out_of_range);
}

}
