#ifndef ORBEL_MODELDATA_REPRESENTATIONMASK_HXX
#define ORBEL_MODELDATA_REPRESENTATIONMASK_HXX

#include <cstdint>

namespace orbel {

// Bits naming the kinds of representation a caller asks a part for.
using ModelData_RepresentationMask = uint32_t;

// The bits that ask a part for its polygonal representations.
constexpr ModelData_RepresentationMask ModelData_PolygonalMask = 0x70;

}

#endif
