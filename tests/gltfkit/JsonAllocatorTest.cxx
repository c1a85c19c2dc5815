#include <gltfkit/Deserialize.hxx>
#include <gltfkit/ExtrasDocument.hxx>
#include <gltfkit/JsonAllocator.hxx>
#include <gltfkit/KHRExtensions.hxx>
#include <gltfkit/Serialize.hxx>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <new>
#include <string>

using namespace Microsoft::glTF;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

constexpr const char* SanitizedSkip = "the sanitizers reserve more address space than the limits allow";

// How a child that runs out of memory ends.
enum ChildExit
{
    Completed = 0,
    OutOfMemory = 2,
    OtherException = 3
};

size_t AddressSpaceInUse()
{
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Runs `work` in a child whose address space may grow by `room` bytes; returns the wait status.
int RunWithRoom(size_t room, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = AddressSpaceInUse() + room;
        setrlimit(RLIMIT_AS, &limit);
        try {
            work();
            _exit(Completed);
        } catch (const std::bad_alloc&) {
            _exit(OutOfMemory);
        } catch (...) {
            _exit(OtherException);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::string ManyNodes(int count)
{
    std::string nodes;
    for (int i = 0; i < count; ++i) {
        nodes += std::string(i ? "," : "") + R"({"name":"node )" + std::to_string(i) +
            R"(","translation":[1,2,3],"extras":{"k":[1,2,3],"s":"text"}})";
    }
    return R"({"asset":{"version":"2.0"},"nodes":[)" + nodes + "]}";
}

TEST(JsonAllocatorTest, RunningOutThrowsBadAlloc)
{
    if (Sanitized) {
        GTEST_SKIP() << SanitizedSkip;
    }
    JsonAllocator allocator;
    EXPECT_THROW(allocator.Malloc(SIZE_MAX / 2), std::bad_alloc);
    void* memory = allocator.Malloc(16);
    ASSERT_NE(memory, nullptr);
    EXPECT_THROW(allocator.Realloc(memory, 16, SIZE_MAX / 2), std::bad_alloc);
    JsonAllocator::Free(memory);
}

// Parsing, building, validating and writing under ever larger limits: each child
// either finishes or ends with std::bad_alloc, never with a signal.
TEST(JsonAllocatorTest, ReadingAndWritingUnderAnAddressSpaceLimit)
{
    if (Sanitized) {
        GTEST_SKIP() << SanitizedSkip;
    }
    const std::string json = ManyNodes(20000);
    const auto work = [&json] {
        const Document document = Deserialize(json, KHR::GetKHRExtensionDeserializer());
        const std::string written = Serialize(document, KHR::GetKHRExtensionSerializer(), SerializeFlags::Pretty);
        ExtrasDocument extras(document.nodes.Get(0).extras.c_str());
        extras.SetPointerValue("/a/b/3", 1.0);
        extras.Serialize();
    };
    bool ranOut = false;
    for (size_t mebibytes : {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 1024}) {
        SCOPED_TRACE(std::to_string(mebibytes) + " MiB of room");
        const int status = RunWithRoom(mebibytes << 20, work);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_NE(WEXITSTATUS(status), OtherException);
        ranOut = ranOut || WEXITSTATUS(status) == OutOfMemory;
        if (mebibytes == 1024) {
            EXPECT_EQ(WEXITSTATUS(status), Completed);
        }
    }
    EXPECT_TRUE(ranOut);
}

}
