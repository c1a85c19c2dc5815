#ifndef ORBEL_MODELDATA_PIXMAPTEXTURE_HXX
#define ORBEL_MODELDATA_PIXMAPTEXTURE_HXX

#include "ModelData_Texture.hxx"

namespace orbel {

// A texture that is not a file texture; it has no data of its own.
class ModelData_PixMapTexture : public ModelData_Texture
{
public:
    ModelData_PixMapTexture();

    static Base_TypeId GetTypeId();
};

}

#endif
