/*
 * Opens files both mapped and read, and expects the same bytes, size and open state either way.
 * Paths that are not regular files give a stream that is not open and has size 0.
 */
#include <Base_IFStream.hxx>

#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

using namespace orbel;

TEST(Base_IFStreamTest, GivesTheBytesMappedOrRead)
{
    const TestTempDir temp;
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after 8 of the 13 bytes.
    const std::string bytes("\x89PNG\r\n\x1a\n\0data", 13);
    const std::string path = temp.Write("image.png", bytes);
    for (const bool map : {true, false}) {
        SCOPED_TRACE(map);
        const Base_IFStream file(Base_UTF16String(path), map);
        ASSERT_TRUE(file.IsOpen());
        ASSERT_EQ(file.MMapSize(), bytes.size());
        EXPECT_EQ(std::string(file.MMapData(), file.MMapSize()), bytes);
    }
}

TEST(Base_IFStreamTest, EmptyFileIsOpenWithNoBytes)
{
    const TestTempDir temp;
    const std::string path = temp.Write("empty.png", "");
    for (const bool map : {true, false}) {
        const Base_IFStream file(Base_UTF16String(path), map);
        EXPECT_TRUE(file.IsOpen());
        EXPECT_EQ(file.MMapSize(), 0u);
        // A length of zero cannot be mapped, yet the pointer must not be null for an open file.
        EXPECT_NE(file.MMapData(), nullptr);
    }
}

TEST(Base_IFStreamTest, OnlyRegularFilesOpen)
{
    const TestTempDir temp;
    const std::string fifo = temp.File("fifo");
    // Nothing writes to this FIFO, so a blocking open for reading would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {temp.File("missing.png"), temp.Path().string(), fifo}) {
        SCOPED_TRACE(path);
        const Base_IFStream file(Base_UTF16String(path), true);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.MMapSize(), 0u);
    }
}
