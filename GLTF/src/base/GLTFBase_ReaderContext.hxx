#ifndef ORBEL_GLTFBASE_READERCONTEXT_HXX
#define ORBEL_GLTFBASE_READERCONTEXT_HXX

#include "GLTFBase_ParseState.hxx"

#include <memory>

namespace orbel {
namespace internal {

// The reader's shared state: the parse state of the last successful read. Each
// successful parse replaces the pointer with a fresh state, so models transferred
// earlier keep the state their transfer used.
struct GLTFBase_ReaderContext
{
    GLTFBase_ReaderContext();

    std::shared_ptr<const GLTFBase_ParseState> state;
};

}
}

#endif
