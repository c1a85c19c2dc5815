#ifndef ORBEL_GLTFMODELG_BASEENTITY_HXX
#define ORBEL_GLTFMODELG_BASEENTITY_HXX

#include <gltfkit/GLTF.hxx>

#include <cstddef>

namespace orbel {
namespace internal {

// What a node may make. The node is the one inside the document and its position is
// its place in the document's node container, so what is made from the entity needs
// no lookup by id, and the cache finds the entity's entry by position.
class GLTFModelG_BaseEntity
{
public:
    GLTFModelG_BaseEntity(const Microsoft::glTF::Node& node, size_t position);
    virtual ~GLTFModelG_BaseEntity();

    const Microsoft::glTF::Node* node;
    size_t position;
};

}
}

#endif
