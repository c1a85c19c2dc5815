/*
 * Keeps an ordered list of textures behind a handle whose shared implementation object owns the
 * vector. Reading goes through null-aware methods: a null set counts as empty, so it has no valid
 * index and visiting it does nothing. Add turns away null textures, which lets Accept use each
 * stored implementation without testing it.
 */
#include "ModelData_TextureSet.hxx"

#include "ModelData_TextureImpl.hxx"
#include "ModelData_TextureSetImpl.hxx"

#include <stdexcept>

namespace orbel {

namespace {
// Only the address of this variable matters: it is the unique type identity, and its value is not
// read.
char theTypeTag;
}

ModelData_TextureSet::ModelData_TextureSet()
    : ModelData_TextureSet(new internal::ModelData_TextureSetImpl)
{ }

ModelData_TextureSet::ModelData_TextureSet(internal::ModelData_TextureSetImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

internal::ModelData_TextureSetImpl* ModelData_TextureSet::SetImpl() const
{
    return static_cast<internal::ModelData_TextureSetImpl*>(ModifiableImpl());
}

bool ModelData_TextureSet::Add(const ModelData_Texture& texture)
{
    internal::ModelData_TextureSetImpl* impl = SetImpl();
    if (texture.IsNull()) {
        return false;
    }
    // Duplicates are kept, and the position in the vector is the index Texture expects.
    impl->Textures.push_back(texture);
    return true;
}

size_t ModelData_TextureSet::NumberOfTextures() const
{
    return IsNull() ? 0 : SetImpl()->Textures.size();
}

ModelData_Texture ModelData_TextureSet::Texture(size_t i) const
{
    // Also covers a null set, whose count is 0.
    if (i >= NumberOfTextures()) {
        throw std::out_of_range("Texture index out of range");
    }
    return SetImpl()->Textures[i];
}

void ModelData_TextureSet::Accept(ModelData_TextureVisitor& visitor) const
{
    if (IsNull()) {
        return;
    }
    for (const ModelData_Texture& texture : SetImpl()->Textures) {
        static_cast<const internal::ModelData_TextureImpl*>(texture.Impl())->Accept(visitor);
    }
}

Base_TypeId ModelData_TextureSet::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_TextureSet ModelData_TextureSet::Cast(const ModelData_BaseObject& object)
{
    return ModelData_TextureSet(object.Impl<internal::ModelData_TextureSetImpl>());
}

}
