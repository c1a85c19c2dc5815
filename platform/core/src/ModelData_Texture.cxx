/*
 * Gives access to a texture's type and parameters through a handle. Getters return an undefined
 * type or default parameters for a null texture, and setters obtain the object through
 * ModifiableImpl() before forwarding the value.
 */
#include "ModelData_Texture.hxx"

#include "ModelData_TextureImpl.hxx"

namespace orbel {

namespace {

const internal::ModelData_TextureImpl* TextureImpl(const ModelData_Texture& texture)
{
    // An unchecked cast, valid because the constructor takes nothing but texture implementations;
    // callers test for null before using the result.
    return static_cast<const internal::ModelData_TextureImpl*>(texture.Impl());
}

}

ModelData_Texture::ModelData_Texture(internal::ModelData_TextureImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

ModelData_TextureType ModelData_Texture::Type() const
{
    return IsNull() ? ModelData_TT_Undefined : TextureImpl(*this)->Type();
}

void ModelData_Texture::SetType(ModelData_TextureType type)
{
    static_cast<internal::ModelData_TextureImpl*>(ModifiableImpl())->SetType(type);
}

ModelData_TextureParameters ModelData_Texture::Parameters() const
{
    return IsNull() ? ModelData_TextureParameters() : TextureImpl(*this)->Parameters();
}

void ModelData_Texture::SetParameters(const ModelData_TextureParameters& parameters)
{
    static_cast<internal::ModelData_TextureImpl*>(ModifiableImpl())->SetParameters(parameters);
}

ModelData_Texture ModelData_Texture::Cast(const ModelData_BaseObject& object)
{
    return ModelData_Texture(object.Impl<internal::ModelData_TextureImpl>());
}

}
