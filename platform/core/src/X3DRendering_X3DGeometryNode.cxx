/*
 * Sets a node's colours, either moved into a new array or shared through an existing handle.
 */
#include "X3DRendering_X3DGeometryNode.hxx"

#include <utility>

namespace orbel {
namespace internal {

void X3DRendering_X3DGeometryNode::SetColors(std::vector<ModelData_Color> colors)
{
    myColors = new ColorArray(std::move(colors));
}

void X3DRendering_X3DGeometryNode::SetColors(const opencascade::handle<ColorArray>& colors)
{
    myColors = colors;
}

}
}
