#ifndef ORBEL_GLTFMODELG_ASSEMBLY_HXX
#define ORBEL_GLTFMODELG_ASSEMBLY_HXX

#include "GLTFModelG_BaseEntity.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// The assembly a node makes, if any.
class GLTFModelG_Assembly : public GLTFModelG_BaseEntity
{
public:
    GLTFModelG_Assembly(const Microsoft::glTF::Node& node, size_t position);
};

}
}

#endif
