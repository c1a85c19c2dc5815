/*
 * Only hands its node and position to the base entity.
 */
#include "GLTFModelG_Part.hxx"

namespace orbel {
namespace internal {

GLTFModelG_Part::GLTFModelG_Part(const Microsoft::glTF::Node& gltfNode, size_t nodePosition)
    : GLTFModelG_BaseEntity(gltfNode, nodePosition)
{ }

}
}
