/*
 * Meshes a small box and compares the nodes of its first face, read one by one through the
 * triangulation, with the array that the triangulation hands out.
 */
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

namespace {

// The stand-in array header must read nodes that the libraries stored.
TEST(NCollection_AliasedArrayTest, ReadsTriangulationNodesAsTheLibraryStoresThem)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
    BRepMesh_IncrementalMesh mesher(box, 0.1);
    TopExp_Explorer explorer(box, TopAbs_FACE);
    ASSERT_TRUE(explorer.More());
    TopLoc_Location location;
    const Handle(Poly_Triangulation)& triangulation =
        BRep_Tool::Triangulation(TopoDS::Face(explorer.Current()), location);
    ASSERT_FALSE(triangulation.IsNull());

    const Handle(TColgp_HArray1OfPnt) nodes = triangulation->MapNodeArray();
    ASSERT_EQ(triangulation->NbNodes(), nodes->Length());
    for (int i = 1; i <= triangulation->NbNodes(); ++i) {
        // Node numbers start at 1. A tolerance of 0 accepts equal coordinates only, since the
        // distance may not exceed it.
        EXPECT_TRUE(triangulation->Node(i).IsEqual(nodes->Value(i), 0.0));
    }
}

}
