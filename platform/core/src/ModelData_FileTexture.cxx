/*
 * Exposes a texture that refers to an image by file path, over a shared implementation that the
 * default constructor creates at once.
 */
#include "ModelData_FileTexture.hxx"

#include "ModelData_FileTextureImpl.hxx"

namespace orbel {

namespace {
char theTypeTag;
}

ModelData_FileTexture::ModelData_FileTexture()
    : ModelData_FileTexture(new internal::ModelData_FileTextureImpl)
{ }

ModelData_FileTexture::ModelData_FileTexture(internal::ModelData_FileTextureImpl* impl) noexcept
    : ModelData_Texture(impl)
{ }

internal::ModelData_FileTextureImpl* ModelData_FileTexture::FileImpl() const
{
    // The cast is unchecked and relies on the constructors, which accept only a file texture
    // implementation.
    return static_cast<internal::ModelData_FileTextureImpl*>(ModifiableImpl());
}

Base_UTF16String ModelData_FileTexture::FilePath() const
{
    // FileImpl throws on a null handle, so null is answered here with an empty path. SetFilePath
    // has no such test and throws.
    return IsNull() ? Base_UTF16String() : FileImpl()->FilePath();
}

void ModelData_FileTexture::SetFilePath(const Base_UTF16String& path)
{
    FileImpl()->SetFilePath(path);
}

Base_TypeId ModelData_FileTexture::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_FileTexture ModelData_FileTexture::Cast(const ModelData_BaseObject& object)
{
    return ModelData_FileTexture(object.Impl<internal::ModelData_FileTextureImpl>());
}

}
