#ifndef ORBEL_MODELDATA_APPEARANCE_HXX
#define ORBEL_MODELDATA_APPEARANCE_HXX

#include "ModelData_BaseObject.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_Material.hxx"
#include "ModelData_TextureSet.hxx"

namespace orbel {

namespace internal {
class ModelData_AppearanceImpl;
}

// Colour, material and textures of an element or a shape. Null by default;
// each setter makes the object when the handle is null.
class ModelData_Appearance : public ModelData_BaseObject
{
public:
    ModelData_Appearance() noexcept = default;

    void Set(const ModelData_Color& color);
    void SetMaterial(const ModelData_Material& material);
    void SetTextureSet(const ModelData_TextureSet& textureSet);

    // Null when none was set.
    ModelData_TextureSet TextureSet() const;

    // An explicit material, else one made from the plain colour c:
    // (c, c, black, black). False, with m untouched, when there is neither.
    bool ToMaterial(ModelData_Material& m) const;

    static Base_TypeId GetTypeId();
    static ModelData_Appearance Cast(const ModelData_BaseObject& object);

    // Equality by value: name, colour, material and textures in order. A
    // null appearance equals only a null one.
    friend bool operator==(const ModelData_Appearance& a, const ModelData_Appearance& b);
    friend bool operator!=(const ModelData_Appearance& a, const ModelData_Appearance& b) { return !(a == b); }

private:
    friend struct ModelData_AppearanceHash;
    explicit ModelData_Appearance(internal::ModelData_AppearanceImpl* impl) noexcept;
    internal::ModelData_AppearanceImpl* AppearanceImpl() const noexcept;
    internal::ModelData_AppearanceImpl* MadeImpl();
};

}

#endif
