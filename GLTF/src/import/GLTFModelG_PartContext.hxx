#ifndef ORBEL_GLTFMODELG_PARTCONTEXT_HXX
#define ORBEL_GLTFMODELG_PARTCONTEXT_HXX

#include "GLTFBase_ParseState.hxx"
#include "GLTFModelG_TransformationConverter.hxx"

#include "Base_UTF16String.hxx"

#include <memory>

namespace orbel {
namespace internal {

// What the providers of one part share: the parse state, the mesh's name and the
// placement baked into the part's vertices. Made once per part, so a mesh of many
// primitives costs one placement rather than one per provider. Only the position
// matrix is kept; the normal matrix follows from it when a provider runs.
struct GLTFModelG_PartContext
{
    GLTFModelG_PartContext(std::shared_ptr<const GLTFBase_ParseState> state, Base_UTF16String meshName,
                           const GLTFModelG_TransformationConverter::RawTrsf::Matrix& position, double lengthScale);

    const std::shared_ptr<const GLTFBase_ParseState> state;
    const Base_UTF16String meshName;
    GLTFModelG_TransformationConverter::RawTrsf::Matrix position;
    const double lengthScale;
};

}
}

#endif
