#ifndef ORBEL_GLTFMODELG_INSTANCE_HXX
#define ORBEL_GLTFMODELG_INSTANCE_HXX

#include "GLTFModelG_BaseEntity.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// The instance a node makes, if any; a node met through another path finds its entry.
class GLTFModelG_Instance : public GLTFModelG_BaseEntity
{
public:
    GLTFModelG_Instance(const Microsoft::glTF::Node& node, size_t position);
};

}
}

#endif
