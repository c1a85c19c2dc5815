#pragma once

#include <cstddef>

namespace Microsoft { namespace glTF {

// Large rooms that are filled all at once are backed by huge pages where the system
// has them: one fault per huge page costs far less than one per small page.
class HugePages
{
public:
    // Advises the pages of a room of the given size that was just allocated; a room
    // below the size the C library maps on its own is left alone, so the advice
    // touches no other allocation.
    static void Advise(const void* room, size_t bytes);
};

}} // namespace Microsoft::glTF
