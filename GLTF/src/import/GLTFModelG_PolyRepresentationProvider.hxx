#ifndef ORBEL_GLTFMODELG_POLYREPRESENTATIONPROVIDER_HXX
#define ORBEL_GLTFMODELG_POLYREPRESENTATIONPROVIDER_HXX

#include "GLTFModelG_PartContext.hxx"

#include "ModelData_PolyRepresentationImpl.hxx"

#include <memory>

namespace orbel {
namespace internal {

// Converts one primitive when the core first asks its part for geometry. Through
// its part's context it keeps the parse state alive, so the part can still be fed
// after the reader is gone or has read another file. The primitive is read in
// place from the state's document, which never changes after parsing, so a mesh
// that many nodes share is not copied once per part.
class GLTFModelG_PolyRepresentationProvider : public ModelData_PolyRepresentationImpl::Provider
{
public:
    GLTFModelG_PolyRepresentationProvider(std::shared_ptr<const GLTFModelG_PartContext> part,
                                          const Microsoft::glTF::MeshPrimitive& primitive);

    // Adds the primitive's set when it is not empty.
    void Produce(ModelData_PolyRepresentation& representation) override;

    // Shared by the providers of one part.
    const std::shared_ptr<const GLTFModelG_PartContext>& Part() const { return myPart; }

private:
    std::shared_ptr<const GLTFModelG_PartContext> myPart;
    const Microsoft::glTF::MeshPrimitive& myPrimitive;
};

}
}

#endif
