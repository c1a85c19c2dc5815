/*
 * Routes memory for standard containers and for single classes through orbel_malloc and
 * orbel_free. Containers take Base_Allocator as their allocator argument, while a class puts
 * ORBEL_DEFINE_ALLOCATORS in its body to get its own operator new and delete. Both turn a null
 * result into std::bad_alloc, except the nothrow forms of the macro, which hand the null back. The
 * placement forms allocate and free nothing; they are spelled out because a class's own operator
 * new hides the global ones. Memory from either route must go back through orbel_free, never
 * through free or the global delete.
 */
#ifndef ORBEL_BASE_ALLOCATOR_HXX
#define ORBEL_BASE_ALLOCATOR_HXX

#include "Base_Memory.hxx"

#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>

namespace orbel {

// Standard allocator over the core allocation pair. Stateless, so every
// instance is interchangeable and it works during static initialisation.
template <class T>
class Base_Allocator
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_move_assignment = std::true_type;
    using is_always_equal = std::true_type;

    // Node-based containers allocate their nodes, not T itself: a std::list<int> asks for list
    // nodes. rebind names the allocator for that other type, so those nodes come from the same
    // allocation pair.
    template <class U>
    struct rebind
    {
        using other = Base_Allocator<U>;
    };

    Base_Allocator() noexcept = default;
    // Deliberately implicit, as containers convert between the allocator they were given and its
    // rebound form. There is no state, so nothing is taken from the argument.
    template <class U>
    Base_Allocator(const Base_Allocator<U>&) noexcept
    { }

    // `count` is in elements, not bytes. The result is raw storage in which no T has been
    // constructed yet; that is the container's task. Failure is reported by exception, so the
    // result is never null.
    T* allocate(size_type count)
    {
        // Guards the multiplication below against wrapping. With a 64-bit size_type and an 8-byte
        // T the limit is 2^61 - 1; a count of 2^61 would multiply to 0, and the caller would get a
        // tiny block for a huge request. Dividing the maximum keeps the test itself from
        // overflowing.
        if (count > std::numeric_limits<size_type>::max() / sizeof(T)) {
            throw std::bad_alloc();
        }
        // Only the byte count is passed on, so the block has whatever alignment orbel_malloc
        // gives.
        void* memory = orbel_malloc(count * sizeof(T));
        // Containers do not test for null, so it has to become an exception here. This covers a
        // count of 0 as well, should the request for zero bytes return null.
        if (!memory) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(memory);
    }

    // The size is ignored because orbel_free needs only the pointer. `p` must come from allocate,
    // though any instance will do. No destructors run here: the container has to destroy its
    // elements first.
    void deallocate(T* p, size_type) noexcept { orbel_free(p); }
};

// Takes two element types so that rebound allocators can be compared too. Equality promises that
// memory from one can be freed by the other, which lets a container take over another's storage,
// as in a move assignment or a list splice, instead of moving element by element. If the allocator
// ever gains state, this answer and is_always_equal have to change together.
template <class T, class U>
bool operator==(const Base_Allocator<T>&, const Base_Allocator<U>&) noexcept
{
    return true;
}

// Written out because before C++20 the language does not derive != from ==. It must remain the
// exact opposite of the operator above.
template <class T, class U>
bool operator!=(const Base_Allocator<T>&, const Base_Allocator<U>&) noexcept
{
    return false;
}

}

// Gives a class its operator new and delete through the core allocation pair,
// so an object made with new on one side is freed correctly on the other.
#define ORBEL_DEFINE_ALLOCATORS                                                                                        \
    static void* operator new(std::size_t size)                                                                        \
    {                                                                                                                  \
        void* memory = orbel_malloc(size);                                                                             \
        if (!memory) {                                                                                                 \
            throw std::bad_alloc();                                                                                    \
        }                                                                                                              \
        return memory;                                                                                                 \
    }                                                                                                                  \
    static void* operator new[](std::size_t size)                                                                      \
    {                                                                                                                  \
        return operator new(size);                                                                                     \
    }                                                                                                                  \
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept                                        \
    {                                                                                                                  \
        return orbel_malloc(size);                                                                                     \
    }                                                                                                                  \
    static void* operator new[](std::size_t size, const std::nothrow_t&) noexcept                                      \
    {                                                                                                                  \
        return orbel_malloc(size);                                                                                     \
    }                                                                                                                  \
    static void* operator new(std::size_t, void* place) noexcept                                                       \
    {                                                                                                                  \
        return place;                                                                                                  \
    }                                                                                                                  \
    static void* operator new[](std::size_t, void* place) noexcept                                                     \
    {                                                                                                                  \
        return place;                                                                                                  \
    }                                                                                                                  \
    static void operator delete(void* p) noexcept                                                                      \
    {                                                                                                                  \
        orbel_free(p);                                                                                                 \
    }                                                                                                                  \
    static void operator delete[](void* p) noexcept                                                                    \
    {                                                                                                                  \
        orbel_free(p);                                                                                                 \
    }                                                                                                                  \
    static void operator delete(void* p, const std::nothrow_t&) noexcept                                               \
    {                                                                                                                  \
        orbel_free(p);                                                                                                 \
    }                                                                                                                  \
    static void operator delete[](void* p, const std::nothrow_t&) noexcept                                             \
    {                                                                                                                  \
        orbel_free(p);                                                                                                 \
    }                                                                                                                  \
    static void operator delete(void*, void*) noexcept { }                                                             \
    static void operator delete[](void*, void*) noexcept { }

#endif
