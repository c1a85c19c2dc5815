#include "TestTempDir.hxx"

#include "GLTFBase_StreamReader.hxx"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orbel;
using namespace orbel::internal;

TEST(GLTFBase_StreamReaderTest, OpensRegularFilesOnly)
{
    TestTempDir dir;
    dir.Write("plain.bin", "abc");
    dir.Write("caf\xC3\xA9.bin", "xyz");
    std::filesystem::create_directory(dir.File("folder"));
    // The folder as the path helper gives it, with its trailing separator.
    const GLTFBase_StreamReader reader(Base_UTF16String((dir.Path().string() + "/").c_str()));
    const struct
    {
        const char* uri;
        const char* content;
    } cases[] = {
        {"plain.bin", "abc"},
        {"caf\xC3\xA9.bin", "xyz"},
        {"missing.bin", nullptr},
        {"folder", nullptr},
        {"../../../../../../../../../../dev/null", nullptr},
    };
    for (const auto& c : cases) {
        const auto stream = reader.GetInputStream(std::string(c.uri));
        ASSERT_NE(stream, nullptr) << c.uri;
        if (c.content) {
            std::string text;
            *stream >> text;
            EXPECT_EQ(text, c.content) << c.uri;
        } else {
            EXPECT_TRUE(stream->fail()) << c.uri;
        }
    }
    EXPECT_FALSE(reader.GetInputStream(Base_UTF16String("plain.bin"))->fail());
}
