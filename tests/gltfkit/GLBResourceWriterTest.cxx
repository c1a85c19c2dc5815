/*
 * Follows binary data through the GLB writer. Bytes for the buffer "binary_glTF" are collected in
 * memory until Flush puts them into one container with the manifest, while other buffers go to
 * streams of their own. Flush must therefore come last, and after it the writer accepts no more
 * binary data.
 */
#include <gltfkit/GLBResourceReader.hxx>
#include <gltfkit/GLBResourceWriter.hxx>
#include <gltfkit/GLTFException.hxx>

#include "KitMemoryStreams.hxx"
#include "KitTestSupport.hxx"

#include <gtest/gtest.h>

#include <sstream>

using namespace Microsoft::glTF;

namespace {

// Copies the bytes because a chunk field in a string need not be aligned for a 32-bit read.
uint32_t UInt32At(const std::string& bytes, size_t offset)
{
    uint32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

TEST(GLBResourceWriterTest, BinaryBufferHasTheEmptyUri)
{
    // No stream is needed to work out a name.
    const GLBResourceWriter writer(nullptr);
    EXPECT_EQ(writer.BufferUri("binary_glTF"), "");
    EXPECT_EQ(writer.BufferUri("other"), "other.bin");
}

TEST(GLBResourceWriterTest, FlushWritesTheStandardLayout)
{
    const auto streams = std::make_shared<KitTest::MemoryStreamWriter>();
    GLBResourceWriter writer(streams);
    const Buffer binary = KitTest::MakeBuffer("binary_glTF", "");
    writer.WriteBufferData(binary, 0, "\x01\x02\x03", 3);
    // Skips offset 3. The gap is filled with a zero, and the five bytes are then padded to eight.
    writer.WriteBufferData(binary, 4, "\x04", 1);
    EXPECT_TRUE(streams->streams.empty()); // binary data stays in memory
    const std::string manifest = R"({"asset":{"version":"2.0"}})";
    writer.Flush(manifest, "model.glb");

    ASSERT_EQ(streams->streams.size(), 1u);
    const std::string glb = streams->Text("model.glb");
    // File header, JSON header, 27 bytes of manifest plus a space, binary header, padded data: 64
    // in all.
    ASSERT_EQ(glb.size(), 12u + 8 + 28 + 8 + 8);
    EXPECT_EQ(glb.substr(0, 4), "glTF");
    EXPECT_EQ(UInt32At(glb, 4), 2u);
    EXPECT_EQ(UInt32At(glb, 8), glb.size());
    EXPECT_EQ(UInt32At(glb, 12), 28u);
    EXPECT_EQ(glb.substr(16, 4), "JSON");
    EXPECT_EQ(glb.substr(20, 28), manifest + " ");
    EXPECT_EQ(UInt32At(glb, 48), 8u);
    EXPECT_EQ(glb.substr(52, 4), std::string("BIN\0", 4));
    EXPECT_EQ(glb.substr(56), std::string("\x01\x02\x03\0\x04\0\0\0", 8));

    // Reading the container back checks that writer and reader agree on the layout.
    const GLBResourceReader reader(nullptr, std::make_shared<std::istringstream>(glb));
    EXPECT_EQ(reader.GetJson(), manifest + " ");

    // The binary bytes went into the container; there is nothing to write again.
    EXPECT_THROW(writer.Flush(manifest, "again.glb"), GLTFException);
    EXPECT_THROW(writer.WriteBufferData(binary, 8, "\x05", 1), GLTFException);
}

TEST(GLBResourceWriterTest, NoBinaryChunkWithoutBinaryData)
{
    const auto streams = std::make_shared<KitTest::MemoryStreamWriter>();
    GLBResourceWriter writer(streams);
    writer.WriteBufferData(KitTest::MakeBuffer("other", "other.bin"), 0, "xyz", 3);
    writer.Flush("{}", "model.glb");
    EXPECT_EQ(streams->Text("other.bin"), "xyz");
    const std::string glb = streams->Text("model.glb");
    // 12 + 8 + 4: with no data for "binary_glTF", not even an empty binary chunk is written.
    ASSERT_EQ(glb.size(), 24u);
    EXPECT_EQ(UInt32At(glb, 8), 24u);
    EXPECT_EQ(glb.substr(20), "{}  ");
}

TEST(GLBResourceWriterTest, FlushIntoAStreamThatIsNotGood)
{
    // Construction must succeed; the failure may only show when Flush uses the stream.
    GLBResourceWriter writer(std::make_shared<KitTest::FixedStreamWriter>(nullptr));
    EXPECT_EQ(KitTest::ThrownText([&] { writer.Flush("{}", "model.glb"); }),
              "The output stream is not in a good state.");
}

}
