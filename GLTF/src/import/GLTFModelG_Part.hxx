#ifndef ORBEL_GLTFMODELG_PART_HXX
#define ORBEL_GLTFMODELG_PART_HXX

#include "GLTFModelG_BaseEntity.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// The part of a node that names a mesh. Entries are per node, so two nodes that
// share a mesh make two parts. The part's name is taken from the node when the part
// is made, so that a node met through many paths does not copy its name each time.
class GLTFModelG_Part : public GLTFModelG_BaseEntity
{
public:
    GLTFModelG_Part(const Microsoft::glTF::Node& node, size_t position);
};

}
}

#endif
