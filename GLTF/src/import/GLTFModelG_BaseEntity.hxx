#ifndef ORBEL_GLTFMODELG_BASEENTITY_HXX
#define ORBEL_GLTFMODELG_BASEENTITY_HXX

#include <string>

namespace orbel {
namespace internal {

// What a node may make; the cache's keys are computed from these.
class GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_BaseEntity(const std::string& id);
    virtual ~GLTFModelG_BaseEntity();

    std::string id;

protected:
    // Ids and names are kept as NUL-terminated text.
    static std::string CText(const std::string& text);
};

}
}

#endif
