/*
 * Gives value-style access to a colour, a material and a texture set kept in one shared
 * implementation object. A handle may be null: the setters go through MadeImpl, which creates the
 * implementation on first use, while the readers test for null and change nothing. Copies of a
 * non-null handle share one implementation, so a change made through one shows in the others.
 * Equality compares contents, not handles.
 */
#include "ModelData_Appearance.hxx"

#include "ModelData_AppearanceImpl.hxx"
#include "ModelData_TextureImpl.hxx"

namespace orbel {

namespace {

// The address of this variable, not its value, is the type's identity, so it has to stay one
// distinct object.
char theTypeTag;

bool SameTextures(const ModelData_TextureSet& a, const ModelData_TextureSet& b)
{
    const size_t count = a.NumberOfTextures();
    if (count != b.NumberOfTextures()) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const auto& ta = *a.Texture(i).Impl<internal::ModelData_TextureImpl>();
        const auto& tb = *b.Texture(i).Impl<internal::ModelData_TextureImpl>();
        // Two handles to one implementation skip the value comparison. Order counts, as textures
        // are compared index by index.
        if (&ta != &tb && !(ta == tb)) {
            return false;
        }
    }
    return true;
}

}

ModelData_Appearance::ModelData_Appearance(internal::ModelData_AppearanceImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

internal::ModelData_AppearanceImpl* ModelData_Appearance::AppearanceImpl() const noexcept
{
    return static_cast<internal::ModelData_AppearanceImpl*>(Impl());
}

// A copy taken while this handle was null stays null, because the new implementation is attached
// to this handle alone.
internal::ModelData_AppearanceImpl* ModelData_Appearance::MadeImpl()
{
    if (IsNull()) {
        Reset(new internal::ModelData_AppearanceImpl);
    }
    return AppearanceImpl();
}

void ModelData_Appearance::Set(const ModelData_Color& color)
{
    internal::ModelData_AppearanceImpl* impl = MadeImpl();
    impl->Color = color;
    impl->HasColor = true;
}

void ModelData_Appearance::SetMaterial(const ModelData_Material& material)
{
    // The colour is left in place, so both flags can be set at once; ToMaterial then prefers the
    // material.
    internal::ModelData_AppearanceImpl* impl = MadeImpl();
    impl->Material = material;
    impl->HasMaterial = true;
}

void ModelData_Appearance::SetTextureSet(const ModelData_TextureSet& textureSet)
{
    MadeImpl()->TextureSet = textureSet;
}

ModelData_TextureSet ModelData_Appearance::TextureSet() const
{
    return IsNull() ? ModelData_TextureSet::Cast(ModelData_BaseObject()) : AppearanceImpl()->TextureSet;
}

// Returns false and leaves m untouched when the handle is null or holds neither a material nor a
// colour.
bool ModelData_Appearance::ToMaterial(ModelData_Material& m) const
{
    const internal::ModelData_AppearanceImpl* impl = AppearanceImpl();
    if (!impl) {
        return false;
    }
    if (impl->HasMaterial) {
        m = impl->Material;
        return true;
    }
    if (!impl->HasColor) {
        return false;
    }
    const ModelData_Color black;
    // With a colour alone, slots 0 and 1 take it and slots 2 and 3 take a default-constructed
    // colour. Anything else m already holds is kept.
    m.SetColor(0, impl->Color);
    m.SetColor(1, impl->Color);
    m.SetColor(2, black);
    m.SetColor(3, black);
    return true;
}

Base_TypeId ModelData_Appearance::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_Appearance ModelData_Appearance::Cast(const ModelData_BaseObject& object)
{
    return ModelData_Appearance(object.Impl<internal::ModelData_AppearanceImpl>());
}

bool operator==(const ModelData_Appearance& a, const ModelData_Appearance& b)
{
    const internal::ModelData_AppearanceImpl* ia = a.AppearanceImpl();
    const internal::ModelData_AppearanceImpl* ib = b.AppearanceImpl();
    // This also makes two null handles equal; after it, one null side means unequal.
    if (ia == ib) {
        return true;
    }
    if (!ia || !ib) {
        return false;
    }
    // A colour or material is compared only when its flag is set, and the flags themselves must
    // match first.
    return ia->Name() == ib->Name() && ia->HasColor == ib->HasColor && (!ia->HasColor || ia->Color == ib->Color) &&
        ia->HasMaterial == ib->HasMaterial && (!ia->HasMaterial || ia->Material == ib->Material) &&
        SameTextures(ia->TextureSet, ib->TextureSet);
}

}
