/*
 * Implements the pixmap kind of texture: copying, comparing and dispatch to a texture visitor.
 */
#include "ModelData_PixMapTexture.hxx"

#include "ModelData_PixMapTextureImpl.hxx"

namespace orbel {

namespace {
char theTypeTag;
}

namespace internal {

ModelData_TextureImpl* ModelData_PixMapTextureImpl::Construct() const
{
    // The values are carried over one by one, so a value added to this class must be copied here
    // as well.
    auto* copy = new ModelData_PixMapTextureImpl;
    copy->SetName(Name());
    copy->SetType(Type());
    copy->SetParameters(Parameters());
    return copy;
}

void ModelData_PixMapTextureImpl::Accept(ModelData_TextureVisitor& visitor) const
{
    // The visitor receives a handle to this very object, not to a copy.
    visitor(SharedHandle());
}

bool ModelData_PixMapTextureImpl::operator==(const ModelData_TextureImpl& other) const
{
    // The type is tested first, so a texture of another kind is unequal even when all values
    // match.
    return dynamic_cast<const ModelData_PixMapTextureImpl*>(&other) && HasSameTextureValues(other);
}

}

ModelData_PixMapTexture::ModelData_PixMapTexture()
    : ModelData_Texture(new internal::ModelData_PixMapTextureImpl)
{ }

Base_TypeId ModelData_PixMapTexture::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

}
