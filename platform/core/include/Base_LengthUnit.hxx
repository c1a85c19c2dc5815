#ifndef ORBEL_BASE_LENGTHUNIT_HXX
#define ORBEL_BASE_LENGTHUNIT_HXX

#include <cstdint>

namespace orbel {

enum Base_LengthUnit : int32_t
{
    Base_LU_Undefined = 0,
    Base_LU_Metres = 1,
    Base_LU_Millimetres = 2,
    Base_LU_Centimetres = 3,
    Base_LU_Inches = 4,
    Base_LU_Feet = 5
};

}

#endif
