/*
 * Makes a heap copy of an Unlit as an owned Extension.
 */
#include <gltfkit/Unlit.hxx>

namespace Microsoft { namespace glTF { namespace KHR { namespace Materials {

std::unique_ptr<Extension> Unlit::Clone() const
{
    return std::make_unique<Unlit>(*this);
}

}}}} // namespace Microsoft::glTF::KHR::Materials
