#ifndef ORBEL_GLTFBASE_STREAMALLOCATOR_HXX
#define ORBEL_GLTFBASE_STREAMALLOCATOR_HXX

#include <Base_Allocator.hxx>

#include <gltfkit/HugePages.hxx>

#include <cstddef>
#include <new>
#include <utility>

namespace orbel {
namespace internal {

// The allocator of a memory stream's bytes: a grown stream's new bytes are left
// as they are, as the stream writes them before anything reads them, and large
// rooms get huge pages, so that growing costs neither a zero fill nor a fault
// per small page.
template <class T>
class GLTFBase_StreamAllocator : public Base_Allocator<T>
{
public:
    template <class U>
    struct rebind
    {
        using other = GLTFBase_StreamAllocator<U>;
    };

    GLTFBase_StreamAllocator() noexcept = default;

    template <class U>
    GLTFBase_StreamAllocator(const GLTFBase_StreamAllocator<U>&) noexcept
    { }

    T* allocate(std::size_t count)
    {
        T* room = Base_Allocator<T>::allocate(count);
        Microsoft::glTF::HugePages::Advise(room, count * sizeof(T));
        return room;
    }

    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }

    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}
}

#endif
