/*
 * Creates conversion records, with the object and its reference count in one allocation from
 * Base_Allocator.
 */
#include "GLTFModelWG_PrimitiveContext.hxx"

namespace orbel {
namespace internal {

std::shared_ptr<GLTFModelWG_PrimitiveContext> GLTFModelWG_PrimitiveContext::Make()
{
    return std::allocate_shared<GLTFModelWG_PrimitiveContext>(Base_Allocator<GLTFModelWG_PrimitiveContext>());
}

}
}
