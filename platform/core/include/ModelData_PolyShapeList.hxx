#ifndef ORBEL_MODELDATA_POLYSHAPELIST_HXX
#define ORBEL_MODELDATA_POLYSHAPELIST_HXX

#include "ModelData_PolyVertexSet.hxx"

#include <cstddef>
#include <utility>
#include <vector>

namespace orbel {

// Snapshot of a poly representation's shapes; it shares their handles.
class ModelData_PolyShapeList
{
public:
    ModelData_PolyShapeList() = default;
    explicit ModelData_PolyShapeList(std::vector<ModelData_PolyVertexSet> shapes) noexcept
        : myShapes(std::move(shapes))
    { }

    size_t Size() const noexcept { return myShapes.size(); }
    // Throws std::out_of_range past the end.
    ModelData_PolyVertexSet Element(size_t i) const { return myShapes.at(i); }

private:
    std::vector<ModelData_PolyVertexSet> myShapes;
};

}

#endif
