#ifndef ORBEL_GLTFRM_PARSER_HXX
#define ORBEL_GLTFRM_PARSER_HXX

#include "GLTFBase_ReaderContext.hxx"

#include "Base_UTF16String.hxx"

namespace orbel {
namespace internal {

// Parses a .gltf or .glb file into a fresh parse state: the kit reads and validates
// the document, every buffer is made inline as a base64 data URI, and the Draco
// primitives are decoded. Only a parse that returns true replaces the context's state.
class GLTFRM_Parser
{
public:
    // False when the extension is neither "gltf" nor "glb", the kit rejects the
    // JSON text, or the document requires an extension that moves or multiplies
    // geometry and that is not decoded here; the reason is logged as a warning.
    // A .glb whose container is broken or that cannot be opened, and a buffer
    // used by Draco whose base64 is malformed, throw.
    bool Parse(const Base_UTF16String& path, GLTFBase_ReaderContext& context);
};

}
}

#endif
