/*
 * Storage behind the texture set handle: a plain vector with no checks of its own, so code that
 * fills it directly must keep null textures out.
 */
#ifndef ORBEL_MODELDATA_TEXTURESETIMPL_HXX
#define ORBEL_MODELDATA_TEXTURESETIMPL_HXX

#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_Texture.hxx"
#include "ModelData_TextureSet.hxx"

#include <vector>

namespace orbel {
namespace internal {

class ModelData_TextureSetImpl : public ModelData_BaseObjectImpl
{
public:
    Base_TypeId TypeId() const override { return ModelData_TextureSet::GetTypeId(); }

    std::vector<ModelData_Texture> Textures;
};

}
}

#endif
