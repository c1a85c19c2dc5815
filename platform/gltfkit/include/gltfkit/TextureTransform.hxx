#pragma once

#include <gltfkit/Extension.hxx>
#include <gltfkit/Optional.hxx>
#include <gltfkit/Vector2.hxx>

#include <cstddef>
#include <memory>

namespace Microsoft { namespace glTF { namespace KHR { namespace Textures {

// "KHR_texture_transform" on a texture info.
class TextureTransform : public Extension
{
public:
    static constexpr const char* Name = "KHR_texture_transform";

    std::unique_ptr<Extension> Clone() const override;

    Vector2 offset;
    float rotation = 0.0f;
    Vector2 scale = {1.0f, 1.0f};
    Optional<size_t> texCoord;
};

}}}} // namespace Microsoft::glTF::KHR::Textures
