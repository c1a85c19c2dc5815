/*
 * Forwards node and position to the base, which holds all the state.
 */
#include "GLTFModelG_Instance.hxx"

namespace orbel {
namespace internal {

GLTFModelG_Instance::GLTFModelG_Instance(const Microsoft::glTF::Node& gltfNode, size_t nodePosition)
    : GLTFModelG_BaseEntity(gltfNode, nodePosition)
{ }

}
}
