/*
 * Stores what the providers of a part need, taking over the parse state and name and copying the
 * matrix.
 */
#include "GLTFModelG_PartContext.hxx"

#include <cstring>

namespace orbel {
namespace internal {

GLTFModelG_PartContext::GLTFModelG_PartContext(std::shared_ptr<const GLTFBase_ParseState> partState,
                                               Base_UTF16String partMeshName,
                                               const GLTFModelG_TransformationConverter::RawTrsf::Matrix& partPosition,
                                               double partLengthScale)
    : state(std::move(partState))
    , meshName(std::move(partMeshName))
    , lengthScale(partLengthScale)
{
    // Arrays cannot be copied in the initialiser list, so all 16 doubles are copied here.
    std::memcpy(position, partPosition, sizeof(position));
}

}
}
