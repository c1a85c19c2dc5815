#ifndef ORBEL_GLTFMODELG_INSTANCE_HXX
#define ORBEL_GLTFMODELG_INSTANCE_HXX

#include "GLTFModelG_BaseEntity.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// Keyed by the node's address, so a node met through another path finds its entry.
class GLTFModelG_Instance : public GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_Instance(const Microsoft::glTF::Node& node);
};

}
}

#endif
