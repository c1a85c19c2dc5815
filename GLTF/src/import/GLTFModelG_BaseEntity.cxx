/*
 * Stores the address of the node, not a copy, so the node must outlive the entity.
 */
#include "GLTFModelG_BaseEntity.hxx"

namespace orbel {
namespace internal {

GLTFModelG_BaseEntity::GLTFModelG_BaseEntity(const Microsoft::glTF::Node& gltfNode, size_t nodePosition)
    : node(&gltfNode)
    , position(nodePosition)
{ }

GLTFModelG_BaseEntity::~GLTFModelG_BaseEntity() = default;

}
}
