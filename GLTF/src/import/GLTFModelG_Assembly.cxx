#include "GLTFModelG_Assembly.hxx"

namespace orbel {
namespace internal {

GLTFModelG_Assembly::GLTFModelG_Assembly(const Microsoft::glTF::Node& gltfNode)
    : GLTFModelG_BaseEntity(gltfNode, gltfNode.id)
{ }

}
}
