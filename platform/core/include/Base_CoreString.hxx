#ifndef ORBEL_BASE_CORESTRING_HXX
#define ORBEL_BASE_CORESTRING_HXX

#include "Base_Allocator.hxx"

#include <string>

namespace orbel {

// Narrow text whose memory comes from the core allocation pair.
using Base_CoreString = std::basic_string<char, std::char_traits<char>, Base_Allocator<char>>;

}

#endif
