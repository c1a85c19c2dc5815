#include "GLTFModelG_PolyRepresentationProvider.hxx"

#include "GLTFGGeom_MeshConverter.hxx"

namespace orbel {
namespace internal {

GLTFModelG_PolyRepresentationProvider::GLTFModelG_PolyRepresentationProvider(
    std::shared_ptr<const GLTFBase_ParseState> state, const Microsoft::glTF::MeshPrimitive& primitive,
    Base_UTF16String meshName, const GLTFModelG_TransformationConverter::RawTrsf& trsf, double lengthScale)
    : myState(std::move(state))
    , myPrimitive(primitive)
    , myMeshName(std::move(meshName))
    , myTrsf(trsf)
    , myLengthScale(lengthScale)
{ }

void GLTFModelG_PolyRepresentationProvider::Produce(ModelData_PolyRepresentation& representation)
{
    const GLTFGGeom_MeshConverter converter(*myState);
    const ModelData_PolyVertexSet set = converter.Convert(myPrimitive, myMeshName, myTrsf, myLengthScale);
    if (!set.IsEmpty()) {
        representation.Add(set);
    }
}

}
}
