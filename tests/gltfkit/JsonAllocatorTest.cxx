/*
 * Checks that running out of memory in the JSON code surfaces as std::bad_alloc. One test asks the
 * allocator directly for impossible sizes. The other runs a full read and write in child processes
 * with growing address space limits and judges each by its exit code.
 */
#include <gltfkit/Deserialize.hxx>
#include <gltfkit/ExtrasDocument.hxx>
#include <gltfkit/JsonAllocator.hxx>
#include <gltfkit/KHRExtensions.hxx>
#include <gltfkit/Serialize.hxx>

#include "TestChildProcess.hxx"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <string>

using namespace Microsoft::glTF;

namespace {

constexpr const char* SanitizedSkip = "the sanitizers reserve more address space than the limits allow";

// How a child that runs out of memory ends.
enum ChildExit
{
    // A negative outcome stands for a signal in the test below, so these codes are all
    // non-negative.
    Completed = 0,
    OutOfMemory = 2,
    OtherException = 3
};

// Runs `work` in a child whose address space may grow by `room` bytes; how it ended.
int RunWithRoom(size_t room, const std::function<void()>& work)
{
    return TestChildProcess::Run([&] {
        if (!TestChildProcess::LimitAddressSpace(room)) {
            // Without the limit the run would prove nothing, so this is reported as a code that
            // the test rejects.
            return int(OtherException);
        }
        try {
            work();
            return int(Completed);
        } catch (const std::bad_alloc&) {
            return int(OutOfMemory);
        } catch (...) {
            return int(OtherException);
        }
    });
}

std::string ManyNodes(int count)
{
    std::string nodes;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each node except the first, which keeps the array valid JSON.
        nodes += std::string(i ? "," : "") + R"({"name":"node )" + std::to_string(i) +
            R"(","translation":[1,2,3],"extras":{"k":[1,2,3],"s":"text"}})";
    }
    return R"({"asset":{"version":"2.0"},"nodes":[)" + nodes + "]}";
}

TEST(JsonAllocatorTest, RunningOutThrowsBadAlloc)
{
    if (TestChildProcess::UnderSanitizer()) {
        GTEST_SKIP() << SanitizedSkip;
    }
    JsonAllocator allocator;
    EXPECT_THROW(allocator.Malloc(SIZE_MAX / 2), std::bad_alloc);
    void* memory = allocator.Malloc(16);
    ASSERT_NE(memory, nullptr);
    EXPECT_THROW(allocator.Realloc(memory, 16, SIZE_MAX / 2), std::bad_alloc);
    // The block is freed after the failed Realloc, so a failed growth must leave it valid.
    JsonAllocator::Free(memory);
}

// Parsing, building, validating and writing under ever larger limits: each child
// either finishes or ends with std::bad_alloc, never with a signal.
TEST(JsonAllocatorTest, ReadingAndWritingUnderAnAddressSpaceLimit)
{
    if (TestChildProcess::UnderSanitizer()) {
        GTEST_SKIP() << SanitizedSkip;
    }
    // The text is built before any child starts, so the limit applies to the work and not to this
    // preparation.
    const std::string json = ManyNodes(20000);
    const auto work = [&json] {
        const Document document = Deserialize(json, KHR::GetKHRExtensionDeserializer());
        const std::string written = Serialize(document, KHR::GetKHRExtensionSerializer(), SerializeFlags::Pretty);
        ExtrasDocument extras(document.nodes.Get(0).extras.c_str());
        // The node's extras have no member "a", so setting this value also has to allocate its
        // parents.
        extras.SetPointerValue("/a/b/3", 1.0);
        extras.Serialize();
    };
    bool ranOut = false;
    for (size_t mebibytes : {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 1024}) {
        SCOPED_TRACE(std::to_string(mebibytes) + " MiB of room");
        // The shift turns mebibytes into bytes: 4 becomes 4194304.
        const int outcome = RunWithRoom(mebibytes << 20, work);
        ASSERT_GE(outcome, 0) << "ended by signal " << -outcome;
        EXPECT_NE(outcome, OtherException);
        ranOut = ranOut || outcome == OutOfMemory;
        // The widest limit must be enough; otherwise the loop could pass without a single
        // completed run.
        if (mebibytes == 1024) {
            EXPECT_EQ(outcome, Completed);
        }
    }
    // At least one limit must really have been too tight, or the failure path was never taken.
    EXPECT_TRUE(ranOut);
}

}
