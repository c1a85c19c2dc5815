/*
 * Makes a texture handle that refers to this same object, not a copy.
 */
#include "ModelData_TextureImpl.hxx"

namespace orbel {
namespace internal {

ModelData_Texture ModelData_TextureImpl::SharedHandle() const
{
    return ModelData_Texture(const_cast<ModelData_TextureImpl*>(this));
}

}
}
