#ifndef ORBEL_BASE_ANGLEUNIT_HXX
#define ORBEL_BASE_ANGLEUNIT_HXX

#include <cstdint>

namespace orbel {

enum Base_AngleUnit : int32_t
{
    Base_AU_Radians = 0,
    Base_AU_Degrees = 1
};

}

#endif
