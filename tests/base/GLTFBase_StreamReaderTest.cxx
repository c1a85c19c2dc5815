/*
 * Checks which uris GLTFBase_StreamReader opens below a base folder. Regular files must give their
 * content, while a missing file, a folder, a FIFO and a device must give a stream in the failed
 * state.
 */
#include "TestTempDir.hxx"

#include "GLTFBase_StreamReader.hxx"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using namespace orbel;
using namespace orbel::internal;

TEST(GLTFBase_StreamReaderTest, OpensRegularFilesOnly)
{
    TestTempDir dir;
    dir.Write("plain.bin", "abc");
    dir.Write("caf\xC3\xA9.bin", "xyz");
    std::filesystem::create_directory(dir.File("folder"));
    // Opening a FIFO for reading would wait for a writer that never comes.
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // The folder as the path helper gives it, with its trailing separator.
    const GLTFBase_StreamReader reader(Base_UTF16String((dir.Path().string() + "/").c_str()));
    // A null content marks a uri that must fail. The run of ".." climbs to the root, where further
    // ones have no effect, and so reaches a device file.
    const struct
    {
        const char* uri;
        const char* content;
    } cases[] = {
        {"plain.bin", "abc"}, {"caf\xC3\xA9.bin", "xyz"}, {"missing.bin", nullptr},
        {"folder", nullptr},  {"fifo", nullptr},          {"../../../../../../../../../../dev/null", nullptr},
    };
    for (const auto& c : cases) {
        const auto stream = reader.GetInputStream(std::string(c.uri));
        // Failure shows in the stream's state and not as a null pointer.
        ASSERT_NE(stream, nullptr) << c.uri;
        if (c.content) {
            std::string text;
            *stream >> text;
            EXPECT_EQ(text, c.content) << c.uri;
        } else {
            EXPECT_TRUE(stream->fail()) << c.uri;
        }
    }
    // The UTF-16 overload has to find the same file.
    EXPECT_FALSE(reader.GetInputStream(Base_UTF16String("plain.bin"))->fail());
}
