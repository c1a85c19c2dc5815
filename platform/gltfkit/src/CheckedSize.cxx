/*
 * Relies on the compiler's overflow-checking builtins, so a wrapped sum or product never reaches
 * the caller, and checks the range before narrowing to size_t.
 */
#include "CheckedSize.hxx"

#include <gltfkit/GLTFException.hxx>

#include <limits>

namespace Microsoft { namespace glTF {

uint64_t CheckedSize::Add(uint64_t a, uint64_t b)
{
    uint64_t sum;
    if (__builtin_add_overflow(a, b, &sum))
    {
        throw GLTFException("Size arithmetic overflows");
    }
    return sum;
}

uint64_t CheckedSize::Multiply(uint64_t a, uint64_t b)
{
    uint64_t product;
    if (__builtin_mul_overflow(a, b, &product))
    {
        throw GLTFException("Size arithmetic overflows");
    }
    return product;
}

size_t CheckedSize::ToSize(uint64_t value)
{
    // Matters where size_t is narrower than 64 bits: with 32 bits, 4294967296 would otherwise
    // become 0.
    if (value > std::numeric_limits<size_t>::max())
    {
        throw GLTFException("Size does not fit in memory");
    }
    return static_cast<size_t>(value);
}

}} // namespace Microsoft::glTF
