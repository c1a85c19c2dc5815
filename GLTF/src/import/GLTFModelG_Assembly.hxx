#ifndef ORBEL_GLTFMODELG_ASSEMBLY_HXX
#define ORBEL_GLTFMODELG_ASSEMBLY_HXX

#include "GLTFModelG_BaseEntity.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// Keyed by the node's id.
class GLTFModelG_Assembly : public GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_Assembly(const Microsoft::glTF::Node& node);
};

}
}

#endif
