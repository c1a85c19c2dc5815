#ifndef ORBEL_GLTFWM_FORMATTER_HXX
#define ORBEL_GLTFWM_FORMATTER_HXX

#include "GLTFBase_WriterContext.hxx"

#include <Base_UTF16String.hxx>

namespace orbel {
namespace internal {

// The last step of a write: completes and serializes the document, then copies
// every output stream into its own file beside the target.
class GLTFWM_Formatter
{
public:
    // True when every output file has been written.
    static bool Format(const Base_UTF16String& path, GLTFBase_WriterContext& context);
};

}
}

#endif
