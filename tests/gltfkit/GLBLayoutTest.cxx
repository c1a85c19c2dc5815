/*
 * Compares assembled GLB containers byte by byte with containers put together by hand, covering
 * padded, aligned and absent chunks.
 */
#include <gltfkit/GLBLayout.hxx>

#include "KitMemoryStreams.hxx"

#include <gtest/gtest.h>

#include <string>

using namespace Microsoft::glTF;

namespace {

std::string Word(uint32_t value)
{
    std::string bytes;
    KitTest::AppendLE(bytes, value);
    return bytes;
}

TEST(GLBLayoutTest, AssemblePadsEachChunk)
{
    // The explicit length keeps the trailing zero byte, which the plain literal would lose.
    const std::string bin("BIN\0", 4);
    const struct
    {
        const char* name;
        std::string json;
        std::string binary;
        std::string expected;
    } cases[] = {
        {"JSON padded with spaces", "{}", "", "glTF" + Word(2) + Word(24) + Word(4) + "JSON{}  "},
        {"JSON already aligned", "{\"ab\":1}", "", "glTF" + Word(2) + Word(28) + Word(8) + "JSON{\"ab\":1}"},
        {"binary padded with zero bytes", "{}", "\x07",
         "glTF" + Word(2) + Word(36) + Word(4) + "JSON{}  " + Word(4) + bin + std::string("\x07\0\0\0", 4)},
        {"binary already aligned", "{}", "abcd",
         "glTF" + Word(2) + Word(36) + Word(4) + "JSON{}  " + Word(4) + bin + "abcd"},
    };
    // Chunk lengths include the padding: 12 + 8 + 4 gives 24 for "{}", and a padded binary chunk
    // adds 8 + 4 for 36.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(GLBLayout::Assemble(test.json, test.binary), test.expected);
    }
}

}
