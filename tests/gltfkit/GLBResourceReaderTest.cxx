/*
 * Feeds GLB containers to the reader from memory and, where a corpus is present, from files. One
 * valid container is the base: each malformed case changes a copy of it in one respect and must be
 * refused with the same message prefix. The remaining tests check how the JSON chunk is returned,
 * and that the binary chunk serves only the first buffer, when that has no URI. The container is
 * checked during construction, so a reader that exists has passed it.
 */
#include <gltfkit/Deserialize.hxx>
#include <gltfkit/GLBLayout.hxx>
#include <gltfkit/GLBResourceReader.hxx>
#include <gltfkit/GLTFParseException.hxx>
#include <gltfkit/KHRExtensions.hxx>

#include "KitMemoryStreams.hxx"
#include "KitTestSupport.hxx"
#include "TestCorpus.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace Microsoft::glTF;

namespace {

const std::string Json = R"({"asset":{"version":"2.0"}})"; // 27 bytes: one space of padding
const std::string Binary = "\x01\x02\x03\x04\x05"; // 5 bytes: three zeros of padding

// Overwrites four bytes in place and never grows the string, so offset + 4 must not exceed its
// size.
void PutUInt32(std::string& bytes, size_t offset, uint32_t value)
{
    std::memcpy(&bytes[offset], &value, sizeof(value));
}

// Makes the total length agree with the bytes again. Without it a changed container would already
// fail on its total, and the fault under test would never be reached.
std::string WithTotal(std::string bytes)
{
    PutUInt32(bytes, GLBLayout::TotalLengthOffset, uint32_t(bytes.size()));
    return bytes;
}

std::unique_ptr<GLBResourceReader> ReadGlb(const std::string& bytes)
{
    return std::make_unique<GLBResourceReader>(std::make_shared<KitTest::MemoryStreamReader>(),
                                               std::make_shared<std::istringstream>(bytes));
}

// The bytes are built when the function is called. The lambdas capture locals of the test by
// reference, so they must run before it returns.
struct ContainerCase
{
    const char* name;
    std::function<std::string()> bytes;
};

TEST(GLBResourceReaderTest, MalformedContainersAreRefused)
{
    // Holds 12 + 8 + 28 + 8 + 8 = 64 bytes, with the header of the binary chunk at offset 20 + 28
    // = 48. The numbers in the cases below follow from this.
    const std::string valid = GLBLayout::Assemble(Json, Binary);
    const size_t binHeader = GLBLayout::JsonDataOffset + GLBLayout::PaddedLength(Json.size());
    // The 19 bytes of the second case are one short of the file header plus the first chunk
    // header, 12 + 8.
    const ContainerCase cases[] = {
        {"empty", [] { return std::string(); }},
        {"shorter than a header", [&] { return valid.substr(0, 19); }},
        {"bad magic",
         [&] {
             std::string b = valid;
             b[0] = 'G';
             return b;
         }},
        {"version 1",
         [&] {
             std::string b = valid;
             PutUInt32(b, GLBLayout::VersionOffset, 1);
             return b;
         }},
        {"total length too large",
         [&] {
             std::string b = valid;
             // Claims 68 bytes where 64 exist; the next case claims 60. The total must match
             // exactly in both directions.
             PutUInt32(b, GLBLayout::TotalLengthOffset, uint32_t(b.size() + 4));
             return b;
         }},
        {"total length too small",
         [&] {
             std::string b = valid;
             PutUInt32(b, GLBLayout::TotalLengthOffset, uint32_t(b.size() - 4));
             return b;
         }},
        {"first chunk is binary",
         [&] {
             std::string b = valid;
             PutUInt32(b, GLBLayout::JsonChunkOffset + GLBLayout::ChunkTypeOffset, GLBLayout::ChunkTypeBin);
             return b;
         }},
        {"JSON chunk past the end",
         [&] {
             std::string b = valid;
             // Larger than the container, yet still positive as a signed 32-bit number, so a check
             // for negative lengths alone would let it through.
             PutUInt32(b, GLBLayout::JsonChunkOffset, 0x7FFFFFF0u);
             return b;
         }},
        {"stray bytes after the JSON chunk", [] { return WithTotal(GLBLayout::Assemble(Json, {}) + "abc"); }},
        {"second chunk of another type",
         [&] {
             std::string b = valid;
             PutUInt32(b, binHeader + GLBLayout::ChunkTypeOffset, 0x12345678u);
             return b;
         }},
        {"binary chunk shorter than the rest", [&] { return WithTotal(valid + std::string(4, '\0')); }},
        {"binary chunk longer than the rest",
         [&] {
             std::string b = valid;
             // The chunk claims 12 bytes and only 8 follow its header.
             PutUInt32(b, binHeader, 12);
             return b;
         }},
        {"third chunk",
         [&] {
             std::string b = valid;
             // An empty chunk with a complete header, and the total is corrected as well, so only
             // the number of chunks is wrong.
             KitTest::AppendLE<uint32_t>(b, 0);
             KitTest::AppendLE<uint32_t>(b, GLBLayout::ChunkTypeBin);
             return WithTotal(b);
         }},
        {"truncated binary chunk", [&] { return WithTotal(valid.substr(0, valid.size() - 4)); }},
        {"truncated chunk header", [&] { return WithTotal(valid.substr(0, binHeader + 4)); }},
    };
    for (const ContainerCase& test : cases) {
        SCOPED_TRACE(test.name);
        try {
            // Only the parse exception is caught. Any other type leaves the loop and fails the
            // test.
            ReadGlb(test.bytes());
            ADD_FAILURE() << "accepted";
        } catch (const GLTFParseException& e) {
            // The reason is logged when a file is refused.
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("Malformed GLB container: ", 0), 0u) << message;
        }
    }
    // The unchanged base has to pass, or the refusals above would prove nothing.
    EXPECT_NO_THROW(ReadGlb(valid));
}

TEST(GLBResourceReaderTest, UnreadableStreamsAreRefused)
{
    const auto streams = std::make_shared<KitTest::MemoryStreamReader>();
    EXPECT_THROW(GLBResourceReader(streams, nullptr), GLTFParseException);
    auto failed = std::make_shared<std::istringstream>(GLBLayout::Assemble(Json, {}));
    // The contents are valid; only the state of the stream is bad.
    failed->setstate(std::ios::failbit);
    EXPECT_THROW(GLBResourceReader(streams, failed), GLTFParseException);
}

TEST(GLBResourceReaderTest, JsonChunkComesExactlyAsStored)
{
    // The padding space stays in the returned text. It is harmless to a JSON parser.
    EXPECT_EQ(ReadGlb(GLBLayout::Assemble(Json, Binary))->GetJson(), Json + " ");
    // Lengths that are not multiples of 4 are accepted.
    std::string unpadded = GLBLayout::Assemble(Json, {});
    // Drops the one padding space and declares the true 27 bytes, so the container ends at 12 + 8
    // + 27 = 47.
    unpadded.pop_back();
    PutUInt32(unpadded, GLBLayout::JsonChunkOffset, uint32_t(Json.size()));
    EXPECT_EQ(ReadGlb(WithTotal(unpadded))->GetJson(), Json);
}

TEST(GLBResourceReaderTest, FirstBufferWithoutUriReadsTheBinaryChunk)
{
    const auto reader = ReadGlb(GLBLayout::Assemble(Json, Binary));
    Document document;
    // Both buffers have an empty URI, so only their order decides which of them gets the chunk.
    // The length 8 covers the 5 data bytes and 3 bytes of padding.
    for (const char* id : {"bin", "other"}) {
        KitTest::AddBufferWithView(document, id, "", 8);
    }
    const std::vector<uint8_t> chunk = reader->ReadBinaryData(document, document.bufferViews.Get("bin"));
    EXPECT_EQ(chunk, std::vector<uint8_t>({1, 2, 3, 4, 5, 0, 0, 0}));
    EXPECT_THROW(reader->ReadBinaryData(document, document.bufferViews.Get("other")), GLTFException);

    const auto withoutChunk = ReadGlb(GLBLayout::Assemble(Json, {}));
    EXPECT_THROW(withoutChunk->ReadBinaryData(document, document.bufferViews.Get("bin")), GLTFException);
}

TEST(GLBResourceReaderTest, EveryCorpusGlbReadsAndDeserializes)
{
    // Leaves the test early when no corpus is available.
    ORBEL_SKIP_WITHOUT_CORPUS();
    int files = 0;
    for (const auto& file : TestCorpus::Files({".glb"})) {
        SCOPED_TRACE(file.string());
        ++files;
        auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
        const GLBResourceReader reader(std::make_shared<KitTest::MemoryStreamReader>(), stream);
        const Document document = Deserialize(reader.GetJson(), KHR::GetKHRExtensionDeserializer());
        for (const BufferView& view : document.bufferViews) {
            // The stream reader holds no files, so only views into the binary chunk are compared
            // here.
            if (document.buffers.Get(view.bufferId).uri.empty()) {
                EXPECT_EQ(reader.ReadBinaryData(document, view).size(), view.byteLength);
            }
        }
        for (const Accessor& accessor : document.accessors) {
            // Accessors without a buffer view have no stored bytes to read and are left out.
            if (accessor.componentType == ComponentType::Float && !accessor.bufferViewId.empty()) {
                EXPECT_EQ(reader.ReadBinaryData<float>(document, accessor).size(),
                          accessor.count * Accessor::GetTypeCount(accessor.type));
            }
        }
    }
    // A corpus without a single .glb file would otherwise pass without testing anything.
    EXPECT_GT(files, 0);
}

}
