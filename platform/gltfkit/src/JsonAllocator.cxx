/*
 * Provides heap functions for the JSON tree that throw std::bad_alloc instead of returning null on
 * failure.
 */
#include <gltfkit/JsonAllocator.hxx>

#include <cstdlib>
#include <new>

namespace Microsoft { namespace glTF {

void* JsonAllocator::Malloc(size_t size)
{
    if (size == 0)
    {
        return nullptr;
    }
    void* memory = std::malloc(size);
    if (!memory)
    {
        throw std::bad_alloc();
    }
    return memory;
}

void* JsonAllocator::Realloc(void* original, size_t, size_t newSize)
{
    // Frees explicitly, because std::realloc with size zero is not portable.
    if (newSize == 0)
    {
        std::free(original);
        return nullptr;
    }
    void* memory = std::realloc(original, newSize);
    if (!memory)
    {
        // The original block is still allocated here.
        throw std::bad_alloc();
    }
    return memory;
}

void JsonAllocator::Free(void* pointer)
{
    std::free(pointer);
}

}} // namespace Microsoft::glTF
