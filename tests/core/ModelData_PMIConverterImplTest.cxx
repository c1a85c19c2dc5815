/*
 * Checks PMI tables and their conversion into parts. A table keeps triangle and polyline sets in
 * the order they were added, and Convert turns them into a named part whose poly representation
 * holds copies of them. When the table has no graphics, Convert leaves the part it was given
 * untouched, so a null part stays null.
 */
#include "ModelData_PMIConverterImpl.hxx"

#include "ModelData_Appearance.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyRepresentation.hxx"

#include "TestTriangle.hxx"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orbel;
using internal::ModelData_PMIConverterImpl;

namespace {

// Only the triangle gets an appearance, so the comparison after conversion covers an element with
// one set and an element without.
ModelData_PMITable TableWithGraphics()
{
    ModelData_IndexedTriangleSet triangle = TestTriangle();
    ModelData_Appearance appearance;
    appearance.Set(ModelData_Color(0, 1, 0));
    triangle.SetAppearance(appearance);
    const ModelData_Point ends[] = {{0, 0, 0}, {1, 0, 0}};
    ModelData_PolyLineSet line;
    line.AddPolyLine(ends, 2);

    ModelData_PMITable table(Base_UTF16String("dimensions"));
    table.AddGraphicalElement(triangle);
    table.AddGraphicalElement(line);
    return table;
}

TEST(ModelData_PMITableTest, KeepsGraphicalElementsInOrder)
{
    const ModelData_PMITable table = TableWithGraphics();
    ASSERT_EQ(table.NumberOfGraphicalElements(), 2u);
    EXPECT_EQ(table.GraphicalElement(0).TypeId(), ModelData_IndexedTriangleSet::GetTypeId());
    EXPECT_EQ(table.GraphicalElement(1).TypeId(), ModelData_PolyLineSet::GetTypeId());
    EXPECT_THROW(table.GraphicalElement(2), std::out_of_range);
    EXPECT_TRUE(table.Name() == Base_UTF16String("dimensions"));

    const ModelData_PMITable none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.NumberOfGraphicalElements(), 0u);
    // A default-constructed table is null and has nowhere to store an element, so adding throws
    // instead of creating the table.
    EXPECT_THROW(ModelData_PMITable().AddGraphicalElement(ModelData_PolyLineSet()), std::logic_error);
}

TEST(ModelData_PMIConverterImplTest, LeavesThePartForATableWithoutGraphics)
{
    // Covers both ways of having no graphics: a null table, and a named table without elements.
    for (const ModelData_PMITable& table : {ModelData_PMITable(), ModelData_PMITable(Base_UTF16String("empty"))}) {
        ModelData_Part part;
        ModelData_PMIConverterImpl::Convert(table, part);
        EXPECT_TRUE(part.IsNull());
    }
}

TEST(ModelData_PMIConverterImplTest, MakesAPartWithCopiesOfTheGraphics)
{
    const ModelData_PMITable table = TableWithGraphics();
    ModelData_Part part;
    ModelData_PMIConverterImpl::Convert(table, part);

    ASSERT_FALSE(part.IsNull());
    EXPECT_TRUE(part.Name() == Base_UTF16String("dimensions"));
    const ModelData_PolyRepresentation representation = part.PolyRepresentation(ModelData_PolygonalMask);
    // Already fed before the first Get, so the shapes are in place and no provider is waiting to
    // make them.
    EXPECT_TRUE(representation.IsFed());
    const ModelData_PolyShapeList shapes = representation.Get();
    ASSERT_EQ(shapes.Size(), 2u);
    for (size_t i = 0; i < shapes.Size(); ++i) {
        // Handles compare by identity, so being unequal shows a new object; the checks after it
        // show that type, vertex count and appearance came along.
        EXPECT_NE(shapes.Element(i), table.GraphicalElement(i));
        EXPECT_EQ(shapes.Element(i).TypeId(), table.GraphicalElement(i).TypeId());
        EXPECT_EQ(shapes.Element(i).NumberOfVertices(), table.GraphicalElement(i).NumberOfVertices());
        EXPECT_EQ(shapes.Element(i).Appearance(), table.GraphicalElement(i).Appearance());
    }

    // Every call makes new objects.
    const ModelData_Part first = part;
    // The part passed in is no longer null here. It is pointed at a new object, while the handle
    // kept in first still holds the earlier one.
    ModelData_PMIConverterImpl::Convert(table, part);
    EXPECT_NE(part, first);
    EXPECT_NE(part.PolyRepresentation(ModelData_PolygonalMask).Get().Element(0), shapes.Element(0));
}

}
