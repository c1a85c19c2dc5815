/*
 * Defines the out-of-line destructor of the glTF writer settings.
 */
#include "GLTF_WriterParametersImpl.hxx"

namespace orbel {
namespace internal {

GLTF_WriterParametersImpl::~GLTF_WriterParametersImpl() = default;

}
}
