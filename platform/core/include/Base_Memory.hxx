#ifndef ORBEL_BASE_MEMORY_HXX
#define ORBEL_BASE_MEMORY_HXX

#include <cstddef>

// The one allocation pair of the library. Objects made on either side of a
// shared-library boundary are released through the same pair.
extern "C" {
// Null when memory is exhausted; never throws. A zero size gives a unique
// non-null pointer.
void* orbel_malloc(size_t size) noexcept;
// Null is a no-op.
void orbel_free(void* p) noexcept;
}

#endif
