/*
 * Looks up converted geometry by shape object, so that a shape met again can share its record.
 */
#include "GLTFModelWG_GeometryMap.hxx"

#include <utility>

namespace orbel {
namespace internal {

std::shared_ptr<GLTFModelWG_PrimitiveContext> GLTFModelWG_GeometryMap::Find(const ModelData_PolyVertexSet& shape) const
{
    const auto found = myRecords.find(shape);
    // A shape stored with an empty record looks the same to the caller as one never inserted.
    return found == myRecords.end() ? nullptr : found->second;
}

void GLTFModelWG_GeometryMap::Insert(const ModelData_PolyVertexSet& shape,
                                     std::shared_ptr<GLTFModelWG_PrimitiveContext> record)
{
    myRecords.emplace(shape, std::move(record));
}

bool GLTFModelWG_GeometryMap::IsEmpty() const
{
    return myRecords.empty();
}

}
}
