/*
 * Fills the two fields of the base entity and adds no state.
 */
#include "GLTFModelG_Assembly.hxx"

namespace orbel {
namespace internal {

GLTFModelG_Assembly::GLTFModelG_Assembly(const Microsoft::glTF::Node& gltfNode, size_t nodePosition)
    : GLTFModelG_BaseEntity(gltfNode, nodePosition)
{ }

}
}
