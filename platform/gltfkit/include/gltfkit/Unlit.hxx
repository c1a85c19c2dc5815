#pragma once

#include <gltfkit/Extension.hxx>

#include <memory>

namespace Microsoft { namespace glTF { namespace KHR { namespace Materials {

// "KHR_materials_unlit" on a material; it has no members.
class Unlit : public Extension
{
public:
    static constexpr const char* Name = "KHR_materials_unlit";

    std::unique_ptr<Extension> Clone() const override;
};

}}}} // namespace Microsoft::glTF::KHR::Materials
