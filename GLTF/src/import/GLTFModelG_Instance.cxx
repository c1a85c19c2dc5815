#include "GLTFModelG_Instance.hxx"

namespace orbel {
namespace internal {

GLTFModelG_Instance::GLTFModelG_Instance(const Microsoft::glTF::Node& gltfNode)
    : GLTFModelG_BaseEntity(gltfNode, gltfNode.id)
{ }

}
}
