#include "GLTFModelG_Part.hxx"

namespace orbel {
namespace internal {

GLTFModelG_Part::GLTFModelG_Part(const Microsoft::glTF::Node& gltfNode)
    : GLTFModelG_BaseEntity(gltfNode, gltfNode.meshId)
    , nodeId(CText(gltfNode.id))
{ }

}
}
