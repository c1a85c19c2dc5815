/*
 * Checks which index lists an indexed triangle set accepts and how it stores them. The tests fill
 * a set through its Add calls and read it back through FaceSet, which goes to the implementation
 * and returns the X3D face set made from the stored arrays. Coordinates have to go in before
 * normals or colors, because attribute index lists are checked against the coordinate index list.
 * The last test turns to polyline sets, which take polylines of any length and throw on bad
 * access.
 */
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_IndexedTriangleSetImpl.hxx"
#include "ModelData_PolyLineSet.hxx"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace orbel;
using Normal = internal::ModelData_BaseVector<float>;

namespace {

const std::vector<ModelData_Point> Square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<int> SquareCorners{0, 1, 2, 0, 2, 3};
const std::vector<Normal> Up{{0, 0, 1}};
const std::vector<Normal> FourUp(4, Normal(0, 0, 1));

opencascade::handle<internal::X3DGeometry3D_IndexedFaceSet> FaceSet(const ModelData_IndexedTriangleSet& set)
{
    return set.Impl<internal::ModelData_IndexedTriangleSetImpl>()->X3DIFS();
}

struct CoordinateCase
{
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* Name;
    std::vector<int> Indices;
    // Passed separately from the size of Indices, so that a case can claim a negative count over
    // valid data.
    int Count;
    bool Accepted;
    std::vector<int32_t> Stored;
};

class ModelData_IndexedTriangleSetCoordinateRulesTest : public ::testing::TestWithParam<CoordinateCase>
{ };

TEST_P(ModelData_IndexedTriangleSetCoordinateRulesTest, AcceptOnlyIndicesInsideTheCoordinates)
{
    const CoordinateCase& c = GetParam();
    ModelData_IndexedTriangleSet set;
    EXPECT_EQ(set.AddCoordinates(Square.data(), 4, c.Indices.data(), c.Count), c.Accepted);
    // A refused call must leave the set without vertices, not just without triangles.
    EXPECT_EQ(set.NumberOfVertices(), c.Accepted ? 4 : 0);
    EXPECT_EQ(FaceSet(set)->CoordIndex(), c.Stored);
}

// With four points the valid indices are 0 to 3, so 4 is the first one past the end. Four indices
// hold one whole triple, and the leftover 3 is dropped without failing the call. An explicit list
// of zero entries is accepted and gives no triangles, unlike a call without a list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelData_IndexedTriangleSetCoordinateRulesTest,
    ::testing::Values(CoordinateCase{"two_triangles", SquareCorners, 6, true, {0, 1, 2, 0, 2, 3}},
                      CoordinateCase{"incomplete_triple_dropped", {0, 1, 2, 3}, 4, true, {0, 1, 2}},
                      CoordinateCase{"no_triangle", {}, 0, true, {}},
                      CoordinateCase{"index_past_end", {0, 1, 4}, 3, false, {}},
                      CoordinateCase{"negative_index", {0, -1, 2}, 3, false, {}},
                      CoordinateCase{"negative_count", {0, 1, 2}, -3, false, {}}),
    [](const ::testing::TestParamInfo<CoordinateCase>& info) { return std::string(info.param.Name); });

TEST(ModelData_IndexedTriangleSetTest, CoordinatesAreAddedOnceAndCopied)
{
    std::vector<ModelData_Point> points = Square;
    std::vector<int> corners = SquareCorners;
    ModelData_IndexedTriangleSet set;
    ASSERT_TRUE(set.AddCoordinates(points.data(), 4, corners.data(), 6));
    // The second call is refused although its arguments are valid, and the index list from the
    // first call stays in force.
    EXPECT_FALSE(set.AddCoordinates(points.data(), 4));
    // Changing the caller's arrays after the call would show up below if the set had kept pointers
    // to them.
    points[0] = ModelData_Point(9, 9, 9);
    corners[0] = 3;

    const auto faceSet = FaceSet(set);
    EXPECT_EQ(faceSet->Coordinates()->Values(), Square);
    EXPECT_EQ(faceSet->CoordIndex().front(), 0);
    EXPECT_FALSE(ModelData_IndexedTriangleSet().AddCoordinates(nullptr, 3));
}

TEST(ModelData_IndexedTriangleSetTest, FaceSetsShareTheSetsArrays)
{
    ModelData_IndexedTriangleSet set;
    ASSERT_TRUE(set.AddCoordinates(Square.data(), 4, SquareCorners.data(), 6));
    ASSERT_TRUE(set.AddNormals(FourUp.data(), 4, SquareCorners.data(), 6));
    const auto first = FaceSet(set);
    const auto second = FaceSet(set);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Coordinates(), second->Coordinates());
    EXPECT_EQ(first->Normals(), second->Normals());
    // Comparing the data pointers proves shared storage; comparing the lists would also pass for
    // equal copies.
    EXPECT_EQ(first->CoordIndex().data(), second->CoordIndex().data());
}

TEST(ModelData_IndexedTriangleSetTest, WithoutIndexListTrianglesRunThroughThePoints)
{
    ModelData_IndexedTriangleSet set;
    ASSERT_TRUE(set.AddCoordinates(Square.data(), 4));
    EXPECT_EQ(set.NumberOfVertices(), 4);
    // Four points give one triangle from 0, 1, 2. The fourth point starts no complete triple, yet
    // it still counts as a vertex.
    EXPECT_EQ(FaceSet(set)->CoordIndex(), (std::vector<int32_t>{0, 1, 2}));

    const std::vector<int> perCoordinate{0, 0, 0, 0};
    // Without a coordinate index list, an attribute list needs one entry per point: three entries
    // for four points are refused, four are accepted.
    EXPECT_FALSE(set.AddNormals(Up.data(), 1, perCoordinate.data(), 3));
    ASSERT_TRUE(set.AddNormals(Up.data(), 1, perCoordinate.data(), 4));
    const auto faceSet = FaceSet(set);
    // The single normal is written out once for each point, which is why no normal index list is
    // left.
    EXPECT_EQ(faceSet->Normals()->Values(), FourUp);
    EXPECT_TRUE(faceSet->NormalIndex().empty());
}

TEST(ModelData_IndexedTriangleSetTest, AttributeIndexListsFollowTheCoordinateIndexList)
{
    ModelData_IndexedTriangleSet set;
    // Refused only because there are no coordinates yet; the same kind of list is accepted for the
    // colors below.
    EXPECT_FALSE(set.AddNormals(FourUp.data(), 4, SquareCorners.data(), 6));
    ASSERT_TRUE(set.AddCoordinates(Square.data(), 4, SquareCorners.data(), 6));

    const std::vector<int> allZero(6, 0);
    // With one normal the only valid index is 0, so the final 1 makes the whole list invalid.
    const std::vector<int> outside{0, 0, 0, 0, 0, 1};
    // Five entries cannot match the six coordinate indices.
    EXPECT_FALSE(set.AddNormals(Up.data(), 1, allZero.data(), 5));
    EXPECT_FALSE(set.AddNormals(Up.data(), 1, outside.data(), 6));
    EXPECT_FALSE(set.AddNormals(Up.data(), 1, nullptr, 6));
    ASSERT_TRUE(set.AddNormals(Up.data(), 1, allZero.data(), 6));
    // Normals, like coordinates, can be added only once.
    EXPECT_FALSE(set.AddNormals(Up.data(), 1, allZero.data(), 6));

    const std::vector<ModelData_Color> colors(4, ModelData_Color(1, 0, 0));
    ASSERT_TRUE(set.AddColors(colors.data(), 4, SquareCorners.data(), 6));

    const auto faceSet = FaceSet(set);
    // One normal serves all six corners, so the values do not line up with the four points and the
    // index list has to stay.
    EXPECT_EQ(faceSet->NormalIndex(), (std::vector<int32_t>(allZero.begin(), allZero.end())));
    // Same index list and one value per coordinate: stored per vertex.
    EXPECT_TRUE(faceSet->ColorIndex().empty());
    EXPECT_EQ(faceSet->Colors()->Values(), colors);
    EXPECT_TRUE(faceSet->TexCoords().IsNull());
    EXPECT_FALSE(faceSet->IsFlattened());
}

TEST(ModelData_IndexedTriangleSetTest, ASetWithoutCoordinatesGivesAnEmptyFaceSet)
{
    const auto faceSet = FaceSet(ModelData_IndexedTriangleSet());
    EXPECT_TRUE(faceSet->CoordIndex().empty());
    EXPECT_TRUE(faceSet->Coordinates().IsNull());
    EXPECT_TRUE(ModelData_IndexedTriangleSet().IsEmpty());
}

TEST(ModelData_PolyLineSetTest, KeepsPolylinesOfAnyLengthAndChecksAccess)
{
    ModelData_PolyLineSet set;
    set.AddPolyLine(Square.data(), 4);
    set.AddPolyLine(Square.data(), 1);
    // A null pointer is fine with a count of zero and adds an empty polyline; with a count of 2 it
    // throws, as checked below.
    set.AddPolyLine(nullptr, 0);

    EXPECT_EQ(set.NumberOfPolyLines(), 3);
    // The total is 4 + 1 + 0 over the three polylines.
    EXPECT_EQ(set.NumberOfVertices(), 5);
    EXPECT_EQ(set.NumberOfVertices(1), 1);
    EXPECT_EQ(set.NumberOfVertices(2), 0);
    EXPECT_EQ(set.Coordinate(0, 2), Square[2]);
    // Polyline 1 has a single point, so its only valid point index is 0.
    EXPECT_THROW(set.Coordinate(1, 1), std::out_of_range);
    EXPECT_THROW(set.NumberOfVertices(3), std::out_of_range);
    EXPECT_THROW(set.AddPolyLine(nullptr, 2), std::invalid_argument);
    EXPECT_TRUE(ModelData_PolyLineSet().IsEmpty());
}

}
