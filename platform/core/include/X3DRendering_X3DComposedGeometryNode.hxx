/*
 * Adds three attribute arrays to the colours kept by the base node. Each attribute sits behind its
 * own counted handle and can be set from a vector or from an existing array, which lets several
 * nodes hold the same one. Because the arrays are immutable, a changed attribute means a new array
 * in this node, while other nodes keep the old one.
 */
#ifndef ORBEL_X3DRENDERING_X3DCOMPOSEDGEOMETRYNODE_HXX
#define ORBEL_X3DRENDERING_X3DCOMPOSEDGEOMETRYNODE_HXX

#include "ModelData_BaseVector.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_Point2d.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

#include <vector>

namespace orbel {
namespace internal {

// Geometry node with coordinates, normals and texture coordinates; each is
// null when absent.
class X3DRendering_X3DComposedGeometryNode : public X3DRendering_X3DGeometryNode
{
public:
    typedef X3DArray<ModelData_Point> CoordinateArray;
    typedef X3DArray<ModelData_BaseVector<float>> NormalArray;
    typedef X3DArray<ModelData_Point2d> TexCoordArray;

    // These getters return a reference to the handle member, so a later setter call shows through
    // it; copy the handle to keep the present array alive.
    const opencascade::handle<CoordinateArray>& Coordinates() const noexcept { return myCoordinates; }
    const opencascade::handle<NormalArray>& Normals() const noexcept { return myNormals; }
    const opencascade::handle<TexCoordArray>& TexCoords() const noexcept { return myTexCoords; }

    void SetCoordinates(std::vector<ModelData_Point> coordinates);
    void SetNormals(std::vector<ModelData_BaseVector<float>> normals);
    void SetTexCoords(std::vector<ModelData_Point2d> texCoords);

    // Share the arrays instead of copying them; arrays never change once made.
    void SetCoordinates(const opencascade::handle<CoordinateArray>& coordinates);
    void SetNormals(const opencascade::handle<NormalArray>& normals);
    void SetTexCoords(const opencascade::handle<TexCoordArray>& texCoords);

private:
    opencascade::handle<CoordinateArray> myCoordinates;
    opencascade::handle<NormalArray> myNormals;
    opencascade::handle<TexCoordArray> myTexCoords;
};

}
}

#endif
