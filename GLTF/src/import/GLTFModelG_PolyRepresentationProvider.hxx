#ifndef ORBEL_GLTFMODELG_POLYREPRESENTATIONPROVIDER_HXX
#define ORBEL_GLTFMODELG_POLYREPRESENTATIONPROVIDER_HXX

#include "GLTFBase_ParseState.hxx"
#include "GLTFModelG_TransformationConverter.hxx"

#include "Base_UTF16String.hxx"
#include "ModelData_PolyRepresentationImpl.hxx"

#include <memory>

namespace orbel {
namespace internal {

// Converts one primitive when the core first asks its part for geometry. It keeps
// the parse state alive, so the part can still be fed after the reader is gone or
// has read another file. The primitive is read in place from the state's document,
// which never changes after parsing, so a mesh that many nodes share is not copied
// once per part.
class GLTFModelG_PolyRepresentationProvider : public ModelData_PolyRepresentationImpl::Provider
{
public:
    GLTFModelG_PolyRepresentationProvider(std::shared_ptr<const GLTFBase_ParseState> state,
                                          const Microsoft::glTF::MeshPrimitive& primitive, Base_UTF16String meshName,
                                          const GLTFModelG_TransformationConverter::RawTrsf& trsf, double lengthScale);

    // Adds the primitive's set when it is not empty.
    void Produce(ModelData_PolyRepresentation& representation) override;

private:
    std::shared_ptr<const GLTFBase_ParseState> myState;
    const Microsoft::glTF::MeshPrimitive& myPrimitive;
    Base_UTF16String myMeshName;
    GLTFModelG_TransformationConverter::RawTrsf myTrsf;
    double myLengthScale;
};

}
}

#endif
