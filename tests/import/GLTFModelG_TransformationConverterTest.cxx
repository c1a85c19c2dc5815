/*
 * Checks how glTF node placements become matrices for positions and normals. Accumulate folds a
 * chain of nodes, parent first, into a raw pair of 4x4 matrices; most tests read single entries of
 * it, with the row as first index and the translation in column 3. Convert is tested for its
 * result and for leaving the transformation at identity, and IsMirroring on the position matrix of
 * accumulated chains.
 */
#include "GLTFModelG_TransformationConverter.hxx"

#include "PlacedNode.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace orbel;
using namespace orbel::internal;
using Microsoft::glTF::Node;
using Converter = GLTFModelG_TransformationConverter;
using ImportTest::PlacedNode;

namespace {

// Factor on glTF lengths, which are in metres: a translation of 1 becomes 1000.
constexpr double Scale = 1000.0;

// The placement of a chain of nodes given by value.
Converter::RawTrsf Accumulate(const std::vector<Node>& chain, double scale)
{
    // The stack holds pointers into the caller's vector, which outlives the call. The order is
    // kept, so the parent comes first and the node itself last.
    std::vector<const Node*> stack;
    for (const Node& node : chain) {
        stack.push_back(&node);
    }
    return Converter::Accumulate(stack, scale);
}

bool AllFinite(const Converter::RawTrsf& trsf)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (!std::isfinite(trsf.normal[r][c]) || !std::isfinite(trsf.position[r][c])) {
                return false;
            }
        }
    }
    return true;
}

// Looks at the upper left 3x3 block alone, so a translation in column 3 goes unseen and has to be
// checked apart.
void ExpectIdentityBlock(const Converter::RawTrsf::Matrix& m, const char* what)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(m[r][c], r == c ? 1.0 : 0.0, 1e-12) << what << " " << r << c;
        }
    }
}

}

TEST(GLTFModelG_TransformationConverterTest, Convert)
{
    ModelData_Transformation untouched;
    EXPECT_FALSE(Converter::Convert(Node(), untouched, Scale));
    EXPECT_TRUE(untouched.IsIdentity());

    // glTF matrices are stored by columns, so value 12 is the x translation. Convert returns true
    // for a node with a matrix or a scale, yet the transformation it fills stays at identity; only
    // a node without any placement gives false.
    Node matrixOnly;
    matrixOnly.matrix.values[12] = 2.0f;
    ModelData_Transformation fromMatrix;
    EXPECT_TRUE(Converter::Convert(matrixOnly, fromMatrix, Scale));
    EXPECT_TRUE(fromMatrix.IsIdentity());

    ModelData_Transformation scaled;
    EXPECT_TRUE(Converter::Convert(PlacedNode({0, 0, 0, 1}, {0, 0, 0}, {2, 2, 2}), scaled, Scale));
    EXPECT_TRUE(scaled.IsIdentity());
}

TEST(GLTFModelG_TransformationConverterTest, AccumulateTable)
{
    const Converter::RawTrsf translated = Accumulate({PlacedNode({0, 0, 0, 1}, {1, 2, 3})}, Scale);
    EXPECT_DOUBLE_EQ(translated.position[0][3], 1000.0);
    EXPECT_DOUBLE_EQ(translated.position[1][3], 2000.0);
    EXPECT_DOUBLE_EQ(translated.position[2][3], 3000.0);
    ExpectIdentityBlock(translated.normal, "translation");
    EXPECT_DOUBLE_EQ(translated.normal[0][3], 0.0);

    // A uniform scale shows in the position matrix but not in the normal matrix, which stays free
    // of it.
    const Converter::RawTrsf scaled = Accumulate({PlacedNode({0, 0, 0, 1}, {0, 0, 0}, {2, 2, 2})}, Scale);
    EXPECT_DOUBLE_EQ(scaled.position[0][0], 2.0);
    EXPECT_DOUBLE_EQ(scaled.position[2][2], 2.0);
    ExpectIdentityBlock(scaled.normal, "scale");

    // A quarter turn about z takes x to y. The quaternion's floats carry rounding, hence the wider
    // tolerance.
    const Converter::RawTrsf quarter = Accumulate({PlacedNode({0, 0, 0.70710677f, 0.70710677f})}, Scale);
    EXPECT_NEAR(quarter.normal[0][1], -1.0, 1e-6);
    EXPECT_NEAR(quarter.normal[1][0], 1.0, 1e-6);
    EXPECT_NEAR(quarter.position[0][1], -1.0, 1e-6);

    // A parent translated by 1 m with a child scaled by 2: glTF (1, 0, 0) lands at 3000.
    const Converter::RawTrsf chain =
        Accumulate({PlacedNode({0, 0, 0, 1}, {1, 0, 0}), PlacedNode({0, 0, 0, 1}, {0, 0, 0}, {2, 2, 2})}, Scale);
    // Points are scaled to the target unit before the matrix is applied: 2 * 1000 + 1000 = 3000.
    // With parent and child swapped it would be 2 * 1000 + 2000 = 4000.
    EXPECT_DOUBLE_EQ(chain.position[0][0] * 1.0 * Scale + chain.position[0][3], 3000.0);

    // A matrix takes precedence over a translation on the same node, so the 5 must not turn up as
    // 5000 in column 3.
    Node both;
    both.matrix.values[0] = 3.0f;
    both.translation = {5, 0, 0};
    const Converter::RawTrsf matrix = Accumulate({both}, Scale);
    EXPECT_DOUBLE_EQ(matrix.position[0][0], 3.0);
    EXPECT_DOUBLE_EQ(matrix.position[0][3], 0.0);
    // Normals take the inverse transpose: stretched along x, they turn toward the other axes.
    EXPECT_GT(matrix.normal[0][0], 0.0);
    EXPECT_NEAR(3.0 * matrix.normal[0][0], matrix.normal[1][1], 1e-12);
    EXPECT_NEAR(matrix.normal[1][1], matrix.normal[2][2], 1e-12);
}

TEST(GLTFModelG_TransformationConverterTest, RotationsThatWouldGiveNaN)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Inputs that upset a conversion to axis and angle: w of -1 or an all but zero axis leaves no
    // direction, w beyond 1 is no cosine, and NaN or infinity spreads through products. Whatever
    // becomes of the rotation, the translation must survive: 2 gives 2000.
    const Microsoft::glTF::Quaternion cases[] = {
        {0, 0, 0, -1},     {0, 0, 0, 1.5f}, {0, 0, 0, -2},  {0, 0, 0, 0.5f},
        {nan, 0, 0, 0.5f}, {0, 0, 0, nan},  {inf, 0, 0, 0}, {1e-30f, 0, 0, 0.9999999f},
    };
    for (const auto& rotation : cases) {
        const Converter::RawTrsf trsf = Accumulate({PlacedNode(rotation, {1, 2, 3})}, Scale);
        EXPECT_TRUE(AllFinite(trsf)) << rotation.x << " " << rotation.w;
        EXPECT_DOUBLE_EQ(trsf.position[1][3], 2000.0);
    }
    // w = -1 is a full turn, the same rotation as w = 1.
    const Converter::RawTrsf full = Accumulate({PlacedNode({0, 0, 0, -1})}, Scale);
    ExpectIdentityBlock(full.normal, "w = -1");
}

TEST(GLTFModelG_TransformationConverterTest, Mirroring)
{
    EXPECT_FALSE(Converter::IsMirroring(Accumulate({Node()}, Scale).position));
    EXPECT_TRUE(Converter::IsMirroring(Accumulate({PlacedNode({0, 0, 0, 1}, {0, 0, 0}, {-1, 1, 1})}, Scale).position));
    // Value 5 is the y entry of the diagonal. One negative axis mirrors; the same node twice in a
    // chain cancels out.
    Node mirrored;
    mirrored.matrix.values[5] = -1.0f;
    EXPECT_TRUE(Converter::IsMirroring(Accumulate({mirrored}, Scale).position));
    EXPECT_FALSE(Converter::IsMirroring(Accumulate({mirrored, mirrored}, Scale).position));
}
