#ifndef ORBEL_MODELDATA_APPEARANCEHASH_HXX
#define ORBEL_MODELDATA_APPEARANCEHASH_HXX

#include "ModelData_Appearance.hxx"

#include <cstddef>

namespace orbel {

// Value hash that agrees with operator== on appearances: name, colour,
// material and the number of textures.
struct ModelData_AppearanceHash
{
    size_t operator()(const ModelData_Appearance& appearance) const;
};

}

#endif
