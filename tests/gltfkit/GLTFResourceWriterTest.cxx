/*
 * Checks how GLTFResourceWriter names buffers, fills streams and reports failures. The tests give
 * the writer a stream source, write buffer bytes or external text through it, then compare what a
 * URI collected or which exception text came out.
 */
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/GLTFResourceWriter.hxx>

#include "KitMemoryStreams.hxx"
#include "KitTestSupport.hxx"

#include <gtest/gtest.h>

using namespace Microsoft::glTF;

namespace {

// Accepts nothing: every write fails.
class RefusingBuffer : public std::streambuf
{
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    // ostream::write sets badbit when fewer characters are taken than were offered, so returning 0
    // makes the stream fail during the write, not before it.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(GLTFResourceWriterTest, BufferUriIsTheIdWithBin)
{
    // Naming a buffer needs no stream, so a null stream writer is enough.
    const GLTFResourceWriter writer(nullptr);
    EXPECT_EQ(writer.BufferUri("model"), "model.bin");
    // Spaces, slashes, non-ASCII letters and percent signs pass through without escaping or
    // decoding.
    EXPECT_EQ(writer.BufferUri("a b/ü%20"), "a b/ü%20.bin");
}

TEST(GLTFResourceWriterTest, BufferDataGoesToItsStreamWithZeroGaps)
{
    const auto streams = std::make_shared<KitTest::MemoryStreamWriter>();
    GLTFResourceWriter writer(streams);
    const Buffer buffer = KitTest::MakeBuffer("model", "model.bin");
    EXPECT_TRUE(streams->streams.empty()); // the stream is obtained at the first write
    writer.WriteBufferData(buffer, 0, "ab", 2);
    writer.WriteBufferData(buffer, 4, "cd", 2);
    writer.WriteBufferData(buffer, 6, "e", 1);
    EXPECT_EQ(streams->streams.size(), 1u);
    // The bytes end at 2 and the next offset is 4, so two zeros fill the gap. The explicit length
    // 7 is needed because a plain literal would stop at the first zero.
    EXPECT_EQ(streams->Text("model.bin"), std::string("ab\0\0cde", 7));
    // Seven bytes are written by now, so offset 3 would mean going back.
    EXPECT_THROW(writer.WriteBufferData(buffer, 3, "x", 1), GLTFException);
}

TEST(GLTFResourceWriterTest, SameUriGivesTheSameStream)
{
    const auto streams = std::make_shared<KitTest::MemoryStreamWriter>();
    GLTFResourceWriter writer(streams);
    writer.WriteBufferData(KitTest::MakeBuffer("model", "model.bin"), 0, "bin", 3);
    // The URI matches the buffer's, so this text lands after the three bytes already there.
    writer.WriteExternal("model.bin", "+json");
    writer.WriteExternal("model.gltf", "{}");
    ASSERT_EQ(streams->streams.size(), 2u);
    EXPECT_EQ(streams->Text("model.bin"), "bin+json");
    EXPECT_EQ(streams->Text("model.gltf"), "{}");
}

TEST(GLTFResourceWriterTest, StreamFailuresThrowTheirTexts)
{
    const std::string notGood = "The output stream is not in a good state.";
    const std::string unable = "Unable to write to buffer.";
    const Buffer buffer = KitTest::MakeBuffer("model", "model.bin");

    GLTFResourceWriter nullStreams(std::make_shared<KitTest::FixedStreamWriter>(nullptr));
    EXPECT_EQ(KitTest::ThrownText([&] { nullStreams.WriteExternal("a.gltf", "{}"); }), notGood);
    // A missing stream writer must end in the same text as a writer that hands out a null stream.
    GLTFResourceWriter noStreamWriter(nullptr);
    EXPECT_EQ(KitTest::ThrownText([&] { noStreamWriter.WriteBufferData(buffer, 0, "x", 1); }), notGood);

    auto bad = std::make_shared<std::ostringstream>();
    bad->setstate(std::ios::badbit);
    GLTFResourceWriter badStream(std::make_shared<KitTest::FixedStreamWriter>(bad));
    EXPECT_EQ(KitTest::ThrownText([&] { badStream.WriteBufferData(buffer, 0, "x", 1); }), notGood);

    auto refusing = std::make_shared<RefusingBuffer>();
    // An ostream does not own its buffer. The deleter's capture keeps the buffer alive until the
    // stream is deleted.
    auto failing =
        std::shared_ptr<std::ostream>(new std::ostream(refusing.get()), [refusing](std::ostream* s) { delete s; });
    // This stream starts out good, so it passes the state check and fails only while writing,
    // which gives the other text.
    GLTFResourceWriter failingStream(std::make_shared<KitTest::FixedStreamWriter>(failing));
    EXPECT_EQ(KitTest::ThrownText([&] { failingStream.WriteExternal("a.gltf", "{}"); }), unable);
}

}
