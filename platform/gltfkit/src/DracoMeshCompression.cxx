/*
 * Copies a mesh compression extension through its copy constructor and returns it owned as a base
 * pointer.
 */
#include <gltfkit/DracoMeshCompression.hxx>

namespace Microsoft { namespace glTF { namespace KHR { namespace MeshPrimitives {

std::unique_ptr<Extension> DracoMeshCompression::Clone() const
{
    return std::make_unique<DracoMeshCompression>(*this);
}

}}}} // namespace Microsoft::glTF::KHR::MeshPrimitives
