/*
 * Runs a test body in a forked child and reports how it ended. The limit functions change the
 * calling process, so they belong inside the body passed to Run.
 */
#include "TestChildProcess.hxx"

#include <cerrno>
#include <csignal>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

size_t AddressSpaceInUse()
{
    // The first field of statm is the total program size, in pages.
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

bool SetLimit(int resource, rlim_t value)
{
    // Lowering the hard limit too keeps an unprivileged child from raising it again.
    const rlimit limit{value, value};
    return setrlimit(resource, &limit) == 0;
}

}

int TestChildProcess::Run(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int code = Threw;
        try {
            code = body();
        } catch (...) {
        }
        // Skips the exit handlers and static destructors inherited from the parent.
        _exit(code);
    }
    if (pid < 0) {
        return NotStarted;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return NotStarted;
        }
    }
    // Signal 9 gives -9; an exit code keeps only its low 8 bits.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

bool TestChildProcess::LimitAddressSpace(size_t room)
{
    return SetLimit(RLIMIT_AS, AddressSpaceInUse() + room);
}

bool TestChildProcess::LimitFileSize(rlim_t bytes)
{
    // By default this signal would end the process before the write could report failure.
    std::signal(SIGXFSZ, SIG_IGN);
    return SetLimit(RLIMIT_FSIZE, bytes);
}

bool TestChildProcess::UnderSanitizer()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}
