/*
 * Checks that GLTFBase_MemoryStream returns exactly the bytes written to it, for many piece sizes
 * and for a total beyond what int can count. Text copies the stream's vector into a string, so the
 * content can be compared both midway and at the end.
 */
#include "GLTFBase_MemoryStream.hxx"

#include "PatternBytes.hxx"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <climits>
#include <cstring>
#include <string>

using namespace orbel::internal;

using BaseTest::PatternBytes;

namespace {

std::string Text(GLTFBase_MemoryStream& stream)
{
    const auto& bytes = stream.vector();
    return std::string(bytes.data(), bytes.size());
}

}

TEST(GLTFBase_MemoryStreamTest, KeepsEveryByteHoweverItIsWritten)
{
    const std::string bytes = PatternBytes(100000);
    // The sizes do not all divide 100000, so last pieces can be short: 7 leaves 5 bytes, and 65537
    // leaves 34463. Only the piece size of 1 goes through put.
    for (const size_t piece : {size_t(1), size_t(7), size_t(4096), size_t(65537), bytes.size()}) {
        SCOPED_TRACE(piece);
        GLTFBase_MemoryStream stream;
        EXPECT_TRUE(stream.vector().empty());
        for (size_t offset = 0; offset < bytes.size(); offset += piece) {
            const size_t length = std::min(piece, bytes.size() - offset);
            if (length == 1) {
                stream.put(bytes[offset]);
            } else {
                stream.write(bytes.data() + offset, static_cast<std::streamsize>(length));
            }
            // Asking for the bytes in between leaves the stream writable.
            if (offset == 0) {
                EXPECT_EQ(Text(stream), bytes.substr(0, length));
            }
        }
        EXPECT_TRUE(stream.good());
        EXPECT_EQ(static_cast<size_t>(stream.tellp()), bytes.size());
        EXPECT_EQ(Text(stream), bytes);
    }
}

// Stream buffers count positions in int; a buffer file past 2 GiB must keep its tail.
TEST(GLTFBase_MemoryStreamTest, KeepsBytesPastTwoGibibytes)
{
    // Untouched anonymous pages read as zeros without taking memory; only the
    // tail's page is written.
    const size_t length = size_t(INT_MAX) + 1;
    // The length is 2^31, one more than the largest int.
    char* source =
        static_cast<char*>(mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(source, MAP_FAILED);
    std::memcpy(source + length - 5, "tail!", 5);
    GLTFBase_MemoryStream stream;
    // These four bytes make the large write start at a position other than 0.
    stream.write("head", 4);
    stream.write(source, static_cast<std::streamsize>(length));
    // The source is gone before the bytes are checked, so the stream must hold its own copy.
    munmap(source, length);
    ASSERT_TRUE(stream.good());
    const auto& bytes = stream.vector();
    ASSERT_EQ(bytes.size(), length + 4);
    EXPECT_EQ(std::string(bytes.data(), 5), std::string("head") + '\0');
    // The zero before "tail!" shows that the tail sits right behind the untouched pages, not
    // merely somewhere near the end.
    EXPECT_EQ(std::string(bytes.data() + bytes.size() - 6, 6), std::string(1, '\0') + "tail!");
}
