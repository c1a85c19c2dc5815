#ifndef ORBEL_GLTFMODELG_PART_HXX
#define ORBEL_GLTFMODELG_PART_HXX

#include "GLTFModelG_BaseEntity.hxx"

#include <gltfkit/GLTF.hxx>

#include <string>

namespace orbel {
namespace internal {

// Its id is the node's mesh id; keyed by the node's id, so two nodes that share a
// mesh make two parts. The part's name is taken from the node when the part is
// made, so that a node met through many paths does not copy its name each time.
class GLTFModelG_Part : public GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_Part(const Microsoft::glTF::Node& node);

    std::string nodeId;
};

}
}

#endif
