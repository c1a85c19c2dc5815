#ifndef ORBEL_BASE_PARALLEL_HXX
#define ORBEL_BASE_PARALLEL_HXX

#include <cstddef>

namespace orbel {

// Parallel loops on the TBB task scheduler, shared by everything that runs work
// concurrently.
class Base_Parallel
{
public:
    // Calls body(i) for every i in [0, count), concurrently (on the calling thread
    // alone while the address space is limited), and returns when all calls have
    // returned. The loop is isolated: a thread that waits for it takes up
    // only its own iterations, so the caller may hold a lock that unrelated work
    // also takes. An exception of an iteration passes to the caller.
    template <class Body>
    static void For(size_t count, const Body& body)
    {
        ForEach(
            count, [](const void* function, size_t i) { (*static_cast<const Body*>(function))(i); }, &body);
    }

private:
    using Call = void (*)(const void* body, size_t i);
    static void ForEach(size_t count, Call call, const void* body);
};

}

#endif
