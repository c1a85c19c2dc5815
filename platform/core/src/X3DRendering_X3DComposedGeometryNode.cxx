/*
 * Sets the coordinates, normals and texture coordinates of a geometry node, each held as an array
 * behind a handle. The vector overloads move their argument into a newly made array, whereas the
 * handle overloads share an existing one, so several nodes can use the same data without copying
 * it.
 */
#include "X3DRendering_X3DComposedGeometryNode.hxx"

#include <utility>

namespace orbel {
namespace internal {

void X3DRendering_X3DComposedGeometryNode::SetCoordinates(std::vector<ModelData_Point> coordinates)
{
    myCoordinates = new CoordinateArray(std::move(coordinates));
}

void X3DRendering_X3DComposedGeometryNode::SetNormals(std::vector<ModelData_BaseVector<float>> normals)
{
    myNormals = new NormalArray(std::move(normals));
}

void X3DRendering_X3DComposedGeometryNode::SetTexCoords(std::vector<ModelData_Point2d> texCoords)
{
    myTexCoords = new TexCoordArray(std::move(texCoords));
}

void X3DRendering_X3DComposedGeometryNode::SetCoordinates(const opencascade::handle<CoordinateArray>& coordinates)
{
    // A null handle leaves the node without coordinates.
    myCoordinates = coordinates;
}

void X3DRendering_X3DComposedGeometryNode::SetNormals(const opencascade::handle<NormalArray>& normals)
{
    myNormals = normals;
}

void X3DRendering_X3DComposedGeometryNode::SetTexCoords(const opencascade::handle<TexCoordArray>& texCoords)
{
    myTexCoords = texCoords;
}

}
}
