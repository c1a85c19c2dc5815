/*
 * Checks that a child process reports its end as one number, and that limits set inside it turn a
 * large write or allocation into an exception. The limit tests return a different code at each
 * exit, so a failure shows which step was reached; only 0 passes.
 */
#include "TestChildProcess.hxx"
#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

TEST(TestChildProcessTest, TellsHowTheChildEnded)
{
    const struct
    {
        const char* name;
        std::function<int()> body;
        // A returned value comes back as it is, and a signal as its negated number, -9 for
        // SIGKILL.
        int outcome;
    } cases[] = {
        {"returned", [] { return 7; }, 7},
        {"threw", []() -> int { throw std::runtime_error("thrown"); }, TestChildProcess::Threw},
        {"signalled", [] { return std::raise(SIGKILL); }, -SIGKILL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TestChildProcess::Run(c.body), c.outcome) << c.name;
    }
}

TEST(TestChildProcessTest, FileSizeLimitFailsTheWriteInsteadOfTheProcess)
{
    const TestTempDir folder;
    const int outcome = TestChildProcess::Run([&] {
        // Set in the child, so the test program itself stays unlimited.
        if (!TestChildProcess::LimitFileSize(4)) {
            return 1;
        }
        try {
            // These 20 bytes exceed the limit of 4, and the write has to fail by throwing.
            TestFile::Write(folder.Path() / "big", "more than four bytes");
        } catch (const std::runtime_error&) {
            return 0;
        }
        return 2;
    });
    EXPECT_EQ(outcome, 0);
}

TEST(TestChildProcessTest, AddressSpaceLimitMakesLargeAllocationsFail)
{
    if (TestChildProcess::UnderSanitizer()) {
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
    }
    const int outcome = TestChildProcess::Run([] {
        if (!TestChildProcess::LimitAddressSpace(size_t(16) << 20)) {
            return 1;
        }
        try {
            // 64 MiB cannot fit in the 16 MiB address space allowed above.
            std::vector<char> large(size_t(64) << 20);
            // Either code means that the allocation went through.
            return large.empty() ? 2 : 3;
        } catch (const std::bad_alloc&) {
            return 0;
        }
    });
    EXPECT_EQ(outcome, 0);
}
