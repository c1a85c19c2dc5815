#include "Base_Parallel.hxx"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <sys/resource.h>

#ifdef ORBEL_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace orbel {

namespace {

// ThreadSanitizer cannot see the synchronisation inside the prebuilt TBB library, so
// its build compiles this file without instrumentation and marks here that every
// iteration starts after the loop does and ends before it returns.
#ifdef ORBEL_TSAN
void MarkRelease(void* sync)
{
    __tsan_release(sync);
}
void MarkAcquire(void* sync)
{
    __tsan_acquire(sync);
}
#else
void MarkRelease(void*) { }
void MarkAcquire(void*) { }
#endif

// Marks the end of a scope, however it is left.
template <void (*Mark)(void*)>
class MarkOnExit
{
public:
    explicit MarkOnExit(void* sync) noexcept
        : mySync(sync)
    { }
    MarkOnExit(const MarkOnExit&) = delete;
    MarkOnExit& operator=(const MarkOnExit&) = delete;
    ~MarkOnExit() { Mark(mySync); }

private:
    void* mySync;
};

// The pool starts its threads when first needed, and a thread that cannot get
// its stack under an address-space limit ends the process from inside the pool.
// Under such a limit the loops run on the calling thread, with the same results.
bool AddressSpaceIsLimited()
{
    rlimit limit = {};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

}

void Base_Parallel::ForEach(size_t count, Call call, const void* body)
{
    // One iteration or none has nothing to share out.
    if (count <= 1 || AddressSpaceIsLimited()) {
        for (size_t i = 0; i < count; ++i) {
            call(body, i);
        }
        return;
    }
    char started = 0;
    char finished = 0;
    MarkRelease(&started);
    const MarkOnExit<MarkAcquire> joined(&finished);
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(tbb::blocked_range<size_t>(0, count), [&](const tbb::blocked_range<size_t>& range) {
            MarkAcquire(&started);
            const MarkOnExit<MarkRelease> done(&finished);
            for (size_t i = range.begin(); i != range.end(); ++i) {
                call(body, i);
            }
        });
    });
}

}
