#include "Base_Memory.hxx"

#include <cstdlib>

extern "C" {

void* orbel_malloc(size_t size) noexcept
{
    // malloc(0) may return null; a one-byte block keeps the pointer unique.
    return std::malloc(size == 0 ? 1 : size);
}

void orbel_free(void* p) noexcept
{
    std::free(p);
}
}
