/*
 * Clones a SpecularGlossiness through its copy constructor and returns it as an owned Extension.
 */
#include <gltfkit/SpecularGlossiness.hxx>

namespace Microsoft { namespace glTF { namespace KHR { namespace Materials {

std::unique_ptr<Extension> SpecularGlossiness::Clone() const
{
    return std::make_unique<SpecularGlossiness>(*this);
}

}}}} // namespace Microsoft::glTF::KHR::Materials
