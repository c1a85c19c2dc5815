#ifndef ORBEL_TESTS_TESTCHILDPROCESS_HXX
#define ORBEL_TESTS_TESTCHILDPROCESS_HXX

#include <cstddef>
#include <functional>

#include <sys/resource.h>

// Work done in a forked child, so that the limits it sets, the memory it runs out
// of and the signals that end it stay there.
class TestChildProcess
{
public:
    // The exit code of a child whose body threw, and the result when no child could be started.
    static constexpr int Threw = 125;
    static constexpr int NotStarted = -1;

    // How the child that runs `body` ended: what `body` returned, or the negated
    // signal that ended it.
    static int Run(const std::function<int()>& body);

    // For a child: its address space may grow by `room` bytes beyond what it uses
    // now. False when the limit is refused.
    static bool LimitAddressSpace(size_t room);

    // For a child: no file may grow beyond `bytes`; a write beyond fails instead of
    // ending the process. False when the limit is refused.
    static bool LimitFileSize(rlim_t bytes);

    // Whether the sanitizers run, which reserve more address space than the limits
    // of a test allow and end the process on requests too large to serve.
    static bool UnderSanitizer();
};

#endif
