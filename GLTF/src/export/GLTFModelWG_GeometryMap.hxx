#ifndef ORBEL_GLTFMODELWG_GEOMETRYMAP_HXX
#define ORBEL_GLTFMODELWG_GEOMETRYMAP_HXX

#include "GLTFModelWG_PrimitiveContext.hxx"

#include <Base_Allocator.hxx>
#include <Base_HandleHash.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <memory>
#include <unordered_map>

namespace orbel {
namespace internal {

// The converted geometry of every poly shape of a write, keyed by the shape object.
class GLTFModelWG_GeometryMap
{
public:
    // The shape's record, or empty when the shape was not converted.
    std::shared_ptr<GLTFModelWG_PrimitiveContext> Find(const ModelData_PolyVertexSet& shape) const;

    // A shape already present keeps its first record.
    void Insert(const ModelData_PolyVertexSet& shape, std::shared_ptr<GLTFModelWG_PrimitiveContext> record);

    bool IsEmpty() const;

private:
    using Entry = std::pair<const ModelData_PolyVertexSet, std::shared_ptr<GLTFModelWG_PrimitiveContext>>;
    std::unordered_map<ModelData_PolyVertexSet, std::shared_ptr<GLTFModelWG_PrimitiveContext>, Base_HandleHash,
                       Base_HandleEqual, Base_Allocator<Entry>>
        myRecords;
};

}
}

#endif
