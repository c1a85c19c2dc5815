/*
 * Holds the data behind an appearance handle, with flags that tell a value that was set from a
 * default one.
 */
#ifndef ORBEL_MODELDATA_APPEARANCEIMPL_HXX
#define ORBEL_MODELDATA_APPEARANCEIMPL_HXX

#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_Material.hxx"
#include "ModelData_TextureSet.hxx"

namespace orbel {
namespace internal {

class ModelData_AppearanceImpl : public ModelData_BaseObjectImpl
{
public:
    Base_TypeId TypeId() const override { return ModelData_Appearance::GetTypeId(); }

    // Color has meaning only while this is true; HasMaterial guards Material in the same way.
    bool HasColor = false;
    ModelData_Color Color;
    bool HasMaterial = false;
    ModelData_Material Material;
    // Null until one is set.
    ModelData_TextureSet TextureSet = ModelData_TextureSet::Cast(ModelData_BaseObject());
};

}
}

#endif
