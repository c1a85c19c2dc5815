#include "GLTFModelG_BaseEntity.hxx"

namespace orbel {
namespace internal {

GLTFModelG_BaseEntity::GLTFModelG_BaseEntity(const Microsoft::glTF::Node& gltfNode, const std::string& entityId)
    : id(CText(entityId))
    , node(&gltfNode)
{ }

GLTFModelG_BaseEntity::~GLTFModelG_BaseEntity() = default;

std::string GLTFModelG_BaseEntity::CText(const std::string& text)
{
    return std::string(text.c_str());
}

}
}
