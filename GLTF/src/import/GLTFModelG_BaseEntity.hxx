#ifndef ORBEL_GLTFMODELG_BASEENTITY_HXX
#define ORBEL_GLTFMODELG_BASEENTITY_HXX

#include <gltfkit/GLTF.hxx>

#include <string>

namespace orbel {
namespace internal {

// What a node may make; the cache's keys are computed from these. The node is the
// one inside the document, so what is made from the entity needs no lookup by id.
class GLTFModelG_BaseEntity
{
public:
    GLTFModelG_BaseEntity(const Microsoft::glTF::Node& node, const std::string& id);
    virtual ~GLTFModelG_BaseEntity();

    std::string id;
    const Microsoft::glTF::Node* node;

protected:
    // Ids and names are kept as NUL-terminated text.
    static std::string CText(const std::string& text);
};

}
}

#endif
