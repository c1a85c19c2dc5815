#include "GLTFModelG_PartContext.hxx"

namespace orbel {
namespace internal {

GLTFModelG_PartContext::GLTFModelG_PartContext(std::shared_ptr<const GLTFBase_ParseState> partState,
                                               Base_UTF16String partMeshName,
                                               const GLTFModelG_TransformationConverter::RawTrsf& partTrsf,
                                               double partLengthScale)
    : state(std::move(partState))
    , meshName(std::move(partMeshName))
    , trsf(partTrsf)
    , lengthScale(partLengthScale)
{ }

}
}
