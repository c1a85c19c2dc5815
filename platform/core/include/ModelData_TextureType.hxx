/*
 * Lists the roles a texture can have, with zero for one that has none yet.
 */
#ifndef ORBEL_MODELDATA_TEXTURETYPE_HXX
#define ORBEL_MODELDATA_TEXTURETYPE_HXX

namespace orbel {

enum ModelData_TextureType : int
{
    ModelData_TT_Undefined = 0,
    ModelData_TT_BaseColor = 1,
    ModelData_TT_Occlusion = 2,
    ModelData_TT_Emissive = 3,
    ModelData_TT_Specular = 4,
    ModelData_TT_Normal = 5
};

}

#endif
