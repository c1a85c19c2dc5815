/*
 * Supplies the file-path variant of a texture's copying, visiting and comparison, so that code
 * holding only the base type can use them.
 */
#include "ModelData_FileTextureImpl.hxx"

#include "ModelData_FileTexture.hxx"

namespace orbel {
namespace internal {

ModelData_FileTextureImpl::~ModelData_FileTextureImpl() = default;

Base_TypeId ModelData_FileTextureImpl::TypeId() const
{
    return ModelData_FileTexture::GetTypeId();
}

ModelData_TextureImpl* ModelData_FileTextureImpl::Construct() const
{
    // The copy is returned without a handle, so the caller has to take ownership. A field added to
    // this class must also be copied here and compared in operator==.
    auto* copy = new ModelData_FileTextureImpl;
    copy->SetName(Name());
    copy->SetType(Type());
    copy->SetParameters(Parameters());
    copy->SetFilePath(myFilePath);
    return copy;
}

void ModelData_FileTextureImpl::Accept(ModelData_TextureVisitor& visitor) const
{
    // The handle needs a non-const pointer, hence the cast. It holds an extra reference for the
    // duration of the visit.
    visitor(ModelData_FileTexture(const_cast<ModelData_FileTextureImpl*>(this)));
}

bool ModelData_FileTextureImpl::operator==(const ModelData_TextureImpl& other) const
{
    // Gives null for another kind of texture, which then compares unequal.
    const auto* file = dynamic_cast<const ModelData_FileTextureImpl*>(&other);
    return file && HasSameTextureValues(other) && myFilePath == file->myFilePath;
}

}
}
