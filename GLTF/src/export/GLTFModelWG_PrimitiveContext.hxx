#ifndef ORBEL_GLTFMODELWG_PRIMITIVECONTEXT_HXX
#define ORBEL_GLTFMODELWG_PRIMITIVECONTEXT_HXX

#include "GLTFBase_Stream.hxx"

#include <gltfkit/GLTF.hxx>

#include <memory>

namespace orbel {
namespace internal {

// One converted poly shape: the ids of the accessors made for it, shared by
// every mesh primitive that an occurrence of the shape gets.
class GLTFModelWG_PrimitiveContext
{
public:
    // A new record: TRIANGLES, no accessors, no Draco extension.
    static std::shared_ptr<GLTFModelWG_PrimitiveContext> Make();

    Microsoft::glTF::MeshMode mode = Microsoft::glTF::MeshMode::Triangles;
    Base_CoreString indicesAccessorId;
    Base_CoreString positionAccessorId;
    Base_CoreString normalAccessorId;
    Base_CoreString colorAccessorId;
    Base_CoreString texCoordAccessorId;
    std::unique_ptr<Microsoft::glTF::KHR::MeshPrimitives::DracoMeshCompression> dracoExtension;
};

}
}

#endif
