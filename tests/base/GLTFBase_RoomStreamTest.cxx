#include "GLTFBase_RoomStream.hxx"

#include "PatternBytes.hxx"

#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <Base_MappedOutputFile.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace orbel;
using namespace orbel::internal;

using BaseTest::PatternBytes;

namespace {

// Writes `bytes` in pieces of `piece` through a room stream into a mapped file
// of `size` bytes; whether the stream stayed good and filled the room.
std::pair<bool, bool> WriteInPieces(const std::string& path, size_t size, const std::string& bytes, size_t piece)
{
    Base_MappedOutputFile file(Base_UTF16String(path.c_str()), size);
    GLTFBase_RoomStream stream(file.Data(), size);
    for (size_t offset = 0; offset < bytes.size() && stream; offset += piece) {
        stream.write(bytes.data() + offset, static_cast<std::streamsize>(std::min(piece, bytes.size() - offset)));
    }
    const std::pair<bool, bool> result(stream.good(), stream.IsFull());
    file.Commit();
    return result;
}

}

TEST(GLTFBase_RoomStreamTest, FillsTheMappingAcrossSlices)
{
    // Sizes around and across the 8 MiB slices, written in odd pieces and at once.
    const size_t sizes[] = {1, 4096, (size_t(8) << 20) - 1, (size_t(8) << 20), (size_t(17) << 20) + 5};
    const size_t pieces[] = {(size_t(1) << 20) + 3, size_t(64) << 20};
    TestTempDir folder;
    for (const size_t size : sizes) {
        for (const size_t piece : pieces) {
            const std::string bytes = PatternBytes(size);
            const std::string path = folder.File("room.bin");
            EXPECT_EQ(WriteInPieces(path, size, bytes, piece), std::make_pair(true, true)) << size << " " << piece;
            EXPECT_TRUE(TestFile::Read(path) == bytes) << size << " " << piece;
        }
    }
}

TEST(GLTFBase_RoomStreamTest, WritingPastTheEndFailsTheStream)
{
    TestTempDir folder;
    const std::string bytes = PatternBytes(100);
    EXPECT_EQ(WriteInPieces(folder.File("short.bin"), 99, bytes, bytes.size()), std::make_pair(false, true));
    EXPECT_EQ(WriteInPieces(folder.File("partial.bin"), 100, bytes.substr(0, 60), 7), std::make_pair(true, false));
}
