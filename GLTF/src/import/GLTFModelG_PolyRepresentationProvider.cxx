/*
 * Holds a part's context and one primitive until Produce runs, then converts that primitive with
 * the context's state, mesh name, placement and length scale.
 */
#include "GLTFModelG_PolyRepresentationProvider.hxx"

#include "GLTFGGeom_MeshConverter.hxx"

namespace orbel {
namespace internal {

GLTFModelG_PolyRepresentationProvider::GLTFModelG_PolyRepresentationProvider(
    std::shared_ptr<const GLTFModelG_PartContext> part, const Microsoft::glTF::MeshPrimitive& primitive)
    : myPart(std::move(part))
    , myPrimitive(primitive)
{ }

void GLTFModelG_PolyRepresentationProvider::Produce(ModelData_PolyRepresentation& representation)
{
    const GLTFGGeom_MeshConverter converter(*myPart->state);
    // The context stores only the position matrix, so Finish derives the normal matrix again on
    // each call.
    const GLTFModelG_TransformationConverter::RawTrsf trsf =
        GLTFModelG_TransformationConverter::Finish(myPart->position);
    const ModelData_PolyVertexSet set = converter.Convert(myPrimitive, myPart->meshName, trsf, myPart->lengthScale);
    if (!set.IsEmpty()) {
        representation.Add(set);
    }
}

}
}
