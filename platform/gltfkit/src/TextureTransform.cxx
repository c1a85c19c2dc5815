/*
 * Copies a TextureTransform onto the heap and returns it as an owned Extension.
 */
#include <gltfkit/TextureTransform.hxx>

namespace Microsoft { namespace glTF { namespace KHR { namespace Textures {

std::unique_ptr<Extension> TextureTransform::Clone() const
{
    return std::make_unique<TextureTransform>(*this);
}

}}}} // namespace Microsoft::glTF::KHR::Textures
