#pragma once

#include <gltfkit/Extension.hxx>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Microsoft { namespace glTF { namespace KHR { namespace MeshPrimitives {

// "KHR_draco_mesh_compression" on a mesh primitive.
class DracoMeshCompression : public Extension
{
public:
    static constexpr const char* Name = "KHR_draco_mesh_compression";

    std::unique_ptr<Extension> Clone() const override;

    std::string bufferViewId; // the view that holds the Draco stream
    std::map<std::string, uint32_t> attributes; // semantic -> Draco attribute unique id
};

}}}} // namespace Microsoft::glTF::KHR::MeshPrimitives
