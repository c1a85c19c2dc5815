#ifndef ORBEL_TESTS_TESTCHILDPROCESS_HXX
#define ORBEL_TESTS_TESTCHILDPROCESS_HXX

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// How a child ended: its exit code, or the negated signal that ended it.
inline int RunInChild(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
            code = 2;
        }
        _exit(code);
    }
    if (pid < 0) {
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

#endif
