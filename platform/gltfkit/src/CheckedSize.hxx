#pragma once

#include <cstddef>
#include <cstdint>

namespace Microsoft { namespace glTF {

// Size arithmetic on values from a file: every step that would wrap throws
// GLTFException instead.
class CheckedSize
{
public:
    static uint64_t Add(uint64_t a, uint64_t b);
    static uint64_t Multiply(uint64_t a, uint64_t b);
    // The value as size_t, for sizes that become allocations or reads.
    static size_t ToSize(uint64_t value);
};

}} // namespace Microsoft::glTF
