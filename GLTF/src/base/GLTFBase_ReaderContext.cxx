/*
 * Gives a new reader an empty parse state, so the pointer is set before any read.
 */
#include "GLTFBase_ReaderContext.hxx"

#include "Base_Allocator.hxx"

namespace orbel {
namespace internal {

GLTFBase_ReaderContext::GLTFBase_ReaderContext()
    : state(std::allocate_shared<GLTFBase_ParseState>(Base_Allocator<GLTFBase_ParseState>()))
{ }

}
}
