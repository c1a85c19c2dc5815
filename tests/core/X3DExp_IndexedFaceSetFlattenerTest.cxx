/*
 * Checks how a face set whose attributes have index lists of their own becomes one in which a
 * single index serves them all. The tests flatten a unit square of two triangles, with and without
 * welding, and compare the values reached through the new indices with those of the input. Further
 * cases show that a flat input is copied, and that a null or inconsistent one gives an empty face
 * set instead of a null handle.
 */
#include "X3DExp_IndexedFaceSetFlattener.hxx"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace orbel;
using namespace orbel::internal;

namespace {

typedef opencascade::handle<X3DGeometry3D_IndexedFaceSet> FaceSetHandle;
typedef ModelData_BaseVector<float> Normal;

const std::vector<ModelData_Point> theSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<int32_t> theSquareIndex{0, 1, 2, 0, 2, 3};

// Two triangles sharing an edge, with one normal for the whole square and
// a colour per coordinate.
FaceSetHandle SharedCornerSquare()
{
    FaceSetHandle faceSet = new X3DGeometry3D_IndexedFaceSet();
    faceSet->SetCoordinates(theSquare);
    faceSet->SetCoordIndex(theSquareIndex);
    faceSet->SetNormals({Normal(0, 0, 1)});
    // The separate list of six zeros, one per corner, is what makes this set not flat: normals and
    // points are looked up through different indices. The colours have no list and follow the
    // coordinate index.
    faceSet->SetNormalIndex({0, 0, 0, 0, 0, 0});
    faceSet->SetColors({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}});
    return faceSet;
}

TEST(X3DExp_IndexedFaceSetFlattenerTest, StoresEveryCornerOncePerTriangle)
{
    const FaceSetHandle input = SharedCornerSquare();
    ASSERT_FALSE(input->IsFlattened());
    const FaceSetHandle flat = X3DExp_IndexedFaceSetFlattener::Flatten(input, false);

    ASSERT_FALSE(flat.IsNull());
    EXPECT_NE(flat.get(), input.get());
    EXPECT_TRUE(flat->IsFlattened());
    // Without welding the six corners become six vertices, so the indices just count up. Vertices
    // 3 and 4 repeat points 0 and 2.
    EXPECT_EQ(flat->CoordIndex(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(flat->Coordinates()->Values().size(), 6u);
    for (size_t corner = 0; corner < theSquareIndex.size(); ++corner) {
        // A new vertex has the number of its corner, and the input index leads back to the source:
        // corner 4 has index 2, hence point (1, 1, 0) and the third colour.
        EXPECT_EQ(flat->Coordinates()->Values()[corner], theSquare[theSquareIndex[corner]]);
        EXPECT_EQ(flat->Normals()->Values()[corner], Normal(0, 0, 1));
        EXPECT_EQ(flat->Colors()->Values()[corner], input->Colors()->Values()[theSquareIndex[corner]]);
    }
    EXPECT_TRUE(flat->NormalIndex().empty());
    EXPECT_TRUE(flat->TexCoords().IsNull());

    // The input is left as it was.
    EXPECT_EQ(input->Coordinates()->Values().size(), 4u);
    EXPECT_EQ(input->NormalIndex().size(), 6u);
}

TEST(X3DExp_IndexedFaceSetFlattenerTest, WeldMergesCornersOfTheSameValues)
{
    const FaceSetHandle flat = X3DExp_IndexedFaceSetFlattener::Flatten(SharedCornerSquare(), true);
    EXPECT_TRUE(flat->IsFlattened());
    // Corners 3 and 4 agree with corners 0 and 2 in point, normal and colour, so they merge.
    // Numbering by first use then gives back the original four points.
    EXPECT_EQ(flat->CoordIndex(), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(flat->Coordinates()->Values(), theSquare);
    EXPECT_EQ(flat->Normals()->Values().size(), 4u);
}

TEST(X3DExp_IndexedFaceSetFlattenerTest, CopiesAFlatInputUnchanged)
{
    FaceSetHandle input = new X3DGeometry3D_IndexedFaceSet();
    input->SetCoordinates(theSquare);
    input->SetCoordIndex(theSquareIndex);
    input->SetTexCoords({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_TRUE(input->IsFlattened());

    // The counter is static and other tests may have raised it, so the difference is checked and
    // not the value.
    const size_t callsBefore = X3DExp_IndexedFaceSetFlattener::CallCount();
    const FaceSetHandle copy = X3DExp_IndexedFaceSetFlattener::Flatten(input, false);
    EXPECT_EQ(X3DExp_IndexedFaceSetFlattener::CallCount(), callsBefore + 1);

    EXPECT_NE(copy.get(), input.get());
    EXPECT_EQ(copy->CoordIndex(), theSquareIndex);
    EXPECT_EQ(copy->Coordinates()->Values(), theSquare);
    EXPECT_EQ(copy->TexCoords()->Values(), input->TexCoords()->Values());
    EXPECT_TRUE(copy->Normals().IsNull());
    EXPECT_TRUE(copy->Colors().IsNull());
}

struct BadInput
{
    const char* Name;
    std::vector<int32_t> CoordIndex;
    // Empty means that the normals are looked up with the coordinate index.
    std::vector<int32_t> NormalIndex;
    size_t NumberOfNormals;
};

class X3DExp_IndexedFaceSetFlattenerBadInputTest : public ::testing::TestWithParam<BadInput>
{ };

TEST_P(X3DExp_IndexedFaceSetFlattenerBadInputTest, GivesAnEmptyFaceSet)
{
    const BadInput& bad = GetParam();
    FaceSetHandle input = new X3DGeometry3D_IndexedFaceSet();
    input->SetCoordinates(theSquare);
    input->SetCoordIndex(bad.CoordIndex);
    input->SetNormals(std::vector<Normal>(bad.NumberOfNormals, Normal(0, 0, 1)));
    input->SetNormalIndex(bad.NormalIndex);

    for (bool weld : {false, true}) {
        const FaceSetHandle flat = X3DExp_IndexedFaceSetFlattener::Flatten(input, weld);
        ASSERT_FALSE(flat.IsNull());
        EXPECT_TRUE(flat->CoordIndex().empty());
        EXPECT_TRUE(flat->Coordinates().IsNull());
        EXPECT_TRUE(flat->Normals().IsNull());
    }
}

// The square has four points. Index 4 is one past the end, four indices leave a triangle
// incomplete, normal 1 does not exist beside a single normal, three normal indices cannot serve
// six corners, and coordinate 3 finds no partner among three normals.
INSTANTIATE_TEST_SUITE_P(Cases, X3DExp_IndexedFaceSetFlattenerBadInputTest,
                         ::testing::Values(BadInput{"CoordinatePastTheEnd", {0, 1, 4}, {}, 4},
                                           BadInput{"NegativeCoordinate", {0, -1, 2}, {}, 4},
                                           BadInput{"IncompleteTriple", {0, 1, 2, 3}, {}, 4},
                                           BadInput{"NormalPastTheEnd", {0, 1, 2}, {0, 0, 1}, 1},
                                           BadInput{"NormalIndexTooShort", {0, 1, 2, 0, 2, 3}, {0, 0, 0}, 1},
                                           BadInput{"NormalByCoordinatePastTheEnd", {0, 1, 3}, {}, 3}),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.Name; });

TEST(X3DExp_IndexedFaceSetFlattenerTest, NullInputGivesAnEmptyFaceSet)
{
    const FaceSetHandle flat = X3DExp_IndexedFaceSetFlattener::Flatten(FaceSetHandle(), false);
    ASSERT_FALSE(flat.IsNull());
    EXPECT_TRUE(flat->Coordinates().IsNull());
}

}
