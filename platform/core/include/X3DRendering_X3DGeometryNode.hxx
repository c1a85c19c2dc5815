#ifndef ORBEL_X3DRENDERING_X3DGEOMETRYNODE_HXX
#define ORBEL_X3DRENDERING_X3DGEOMETRYNODE_HXX

#include "ModelData_Color.hxx"
#include "X3DArray.hxx"

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <vector>

namespace orbel {
namespace internal {

// Geometry node with optional colours.
class X3DRendering_X3DGeometryNode : public Standard_Transient
{
public:
    typedef X3DArray<ModelData_Color> ColorArray;

    // Null when the node has no colours.
    const opencascade::handle<ColorArray>& Colors() const noexcept { return myColors; }
    void SetColors(std::vector<ModelData_Color> colors);
    // Shares the array instead of copying it; arrays never change once made.
    void SetColors(const opencascade::handle<ColorArray>& colors);

private:
    opencascade::handle<ColorArray> myColors;
};

}
}

#endif
