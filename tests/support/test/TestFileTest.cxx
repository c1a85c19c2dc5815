/*
 * Checks that bytes survive a round trip, that failures throw, and that GLB files are recognised
 * by content.
 */
#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <gltfkit/GLBLayout.hxx>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(TestFileTest, ReadGivesTheBytesWritten)
{
    const TestTempDir folder;
    // The explicit length keeps the bytes after the zero, and the line ending would reveal any
    // text translation.
    const std::string bytes("a\0b\r\n", 5);
    TestFile::Write(folder.Path() / "bytes", bytes);
    EXPECT_EQ(TestFile::Read(folder.Path() / "bytes"), bytes);
}

TEST(TestFileTest, FilesThatCannotBeReadOrWrittenThrow)
{
    const TestTempDir folder;
    EXPECT_THROW(TestFile::Read(folder.Path() / "missing"), std::runtime_error);
    EXPECT_THROW(TestFile::Read(folder.Path()), std::runtime_error);
    // TestFile::Write does not make parent folders, unlike TestTempDir::Write.
    EXPECT_THROW(TestFile::Write(folder.Path() / "missing" / "file", "x"), std::runtime_error);
}

TEST(TestFileTest, GlbFilesAreKnownByTheirHeaderAndGiveTheirJsonChunk)
{
    const TestTempDir folder;
    const std::string json = R"({"asset":{"version":"2.0"}})";
    EXPECT_FALSE(TestFile::IsGlb(folder.Write("text.gltf", json)));
    // The name says GLB, but four bytes are too few for a header.
    EXPECT_FALSE(TestFile::IsGlb(folder.Write("short.glb", "glTF")));
    EXPECT_TRUE(TestFile::IsGlb(folder.Write("binary.glb", Microsoft::glTF::GLBLayout::Assemble(json, "bin"))));
    EXPECT_EQ(TestFile::JsonText(folder.File("text.gltf")), json);
    // A GLB pads its JSON chunk with spaces to a multiple of four, so these 27 bytes come back as
    // 28.
    const std::string padded =
        json + std::string(Microsoft::glTF::GLBLayout::PaddedLength(json.size()) - json.size(), ' ');
    EXPECT_EQ(TestFile::JsonText(folder.File("binary.glb")), padded);
}
