#include "GLTFModelWG_GeometryMap.hxx"

#include <utility>

namespace orbel {
namespace internal {

std::shared_ptr<GLTFModelWG_PrimitiveContext> GLTFModelWG_GeometryMap::Find(
    const ModelData_PolyVertexSet& shape) const
{
    const auto found = records.find(shape);
    return found == records.end() ? nullptr : found->second;
}

void GLTFModelWG_GeometryMap::Insert(const ModelData_PolyVertexSet& shape,
                                     std::shared_ptr<GLTFModelWG_PrimitiveContext> record)
{
    records.emplace(shape, std::move(record));
}

bool GLTFModelWG_GeometryMap::IsEmpty() const
{
    return records.empty();
}

}
}
