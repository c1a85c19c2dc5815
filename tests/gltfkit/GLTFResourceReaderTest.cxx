/*
 * Reads accessors, buffer views and images through the resource reader and compares the result
 * with known bytes. Small builders turn a string of bytes and a list of views into a document with
 * a matching reader, so that one table of cases runs against a data URI, an external file and a
 * GLB chunk. Further tests go deeper into base64 decoding, the stream cache and reads from several
 * threads. The document only describes where bytes lie and the reader fetches them, so each read
 * takes both.
 */
#include <gltfkit/GLBLayout.hxx>
#include <gltfkit/GLBResourceReader.hxx>
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/GLTFResourceReader.hxx>

#include "KitMemoryStreams.hxx"
#include "KitStoredValues.hxx"
#include "KitTestSupport.hxx"
#include "TestByteBuffer.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <thread>

using namespace Microsoft::glTF;

namespace {

// T is named at the call and fixes the width of each value: Bytes<uint16_t>({1, 2}) gives the four
// bytes 1, 0, 2, 0.
template <class T>
std::string Bytes(std::initializer_list<T> values)
{
    std::string bytes;
    for (T value : values) {
        KitTest::AppendLE<T>(bytes, value);
    }
    return bytes;
}

// Without a stride the elements are tightly packed, and the property stays unset in the view that
// is built.
struct ViewSpec
{
    uint64_t offset;
    uint64_t length;
    std::optional<uint8_t> stride = std::nullopt;
};

// An empty viewId means that there is no base data and the elements start as zeros. The accessor
// is handed straight to the reader and need not be part of the document, so the fixed id never
// clashes.
Accessor MakeAccessor(const std::string& viewId, uint64_t offset, ComponentType componentType, AccessorType type,
                      uint64_t count)
{
    Accessor accessor;
    accessor.id = "acc";
    accessor.bufferViewId = viewId;
    accessor.byteOffset = offset;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    return accessor;
}

// Here count is the number of replaced elements, not that of the whole accessor. By default
// indices and values share view "1", and their offsets keep them apart.
Accessor WithSparse(Accessor accessor, uint64_t count, ComponentType indexType, uint64_t indicesOffset,
                    uint64_t valuesOffset, const std::string& indicesView = "1", const std::string& valuesView = "1")
{
    accessor.sparse.count = count;
    accessor.sparse.indicesBufferViewId = indicesView;
    accessor.sparse.indicesByteOffset = indicesOffset;
    accessor.sparse.indicesComponentType = indexType;
    accessor.sparse.valuesBufferViewId = valuesView;
    accessor.sparse.valuesByteOffset = valuesOffset;
    return accessor;
}

// Brings all component types to one type so that a single table can hold every expected result. A
// double represents each 32-bit integer and each float exactly, so comparing with == loses
// nothing.
std::vector<double> ReadAsDoubles(const GLTFResourceReader& reader, const Document& document, const Accessor& accessor)
{
    std::vector<double> values;
    const auto widen = [&](const auto& read) { values.assign(read.begin(), read.end()); };
    if (!KitTest::UseStoredValues(reader, document, accessor, widen)) {
        // Deliberately not a GLTFException: a case that expects the reader to throw can't be
        // satisfied by this helper giving up.
        throw std::logic_error("component type");
    }
    return values;
}

enum class Storage
{
    DataUri,
    ExternalFile,
    GlbChunk
};

// One buffer "0" holding `data` in the chosen storage, with views "0", "1", ...
struct Source
{
    Document document;
    std::unique_ptr<GLTFResourceReader> reader;
};

// The views get their index as id. A declaredLength of 0 means the real size of the data; a larger
// value makes the document promise more bytes than the storage holds.
Source MakeSource(Storage storage, const std::string& data, const std::vector<ViewSpec>& views,
                  uint64_t declaredLength = 0)
{
    Source source;
    auto streams = std::make_shared<KitTest::MemoryStreamReader>();
    Buffer buffer;
    buffer.id = "0";
    buffer.byteLength = declaredLength ? declaredLength : data.size();
    switch (storage) {
    case Storage::DataUri:
        buffer.uri = "data:application/octet-stream;base64," + TestByteBuffer::Base64(data);
        source.reader = std::make_unique<GLTFResourceReader>(streams);
        break;
    case Storage::ExternalFile:
        buffer.uri = "data.bin";
        streams->files["data.bin"] = data;
        source.reader = std::make_unique<GLTFResourceReader>(streams);
        break;
    case Storage::GlbChunk:
        // The URI stays empty, which is what ties the buffer to the binary chunk. The JSON is a
        // bare "{}" because the document is built here and not parsed from it.
        source.reader = std::make_unique<GLBResourceReader>(
            streams, std::make_shared<std::istringstream>(GLBLayout::Assemble("{}", data)));
        break;
    }
    source.document.buffers.Append(std::move(buffer));
    for (size_t i = 0; i < views.size(); ++i) {
        BufferView view;
        view.id = std::to_string(i);
        view.bufferId = "0";
        view.byteOffset = views[i].offset;
        view.byteLength = views[i].length;
        // Assigned only when given, since an unset stride asks for tight packing.
        if (views[i].stride) {
            view.byteStride = *views[i].stride;
        }
        source.document.bufferViews.Append(std::move(view));
    }
    return source;
}

// An empty expected list selects the throwing branch, so a successful read of no elements can't be
// expressed in this table.
struct AccessorCase
{
    const char* name;
    std::string data;
    std::vector<ViewSpec> views;
    Accessor accessor;
    std::vector<double> expected; // empty: the read throws GLTFException
    // Needed only where the buffer claims more than it holds; zero leaves the choice to
    // MakeSource.
    uint64_t declaredLength = 0;
};

// Offsets are in bytes while expected values are components without padding. Matrix columns start
// at multiples of 4: three shorts take 6 bytes and are padded to 8, so a mat3 needs 8 + 8 + 6 = 22
// bytes, with no padding after the last column. A strided view likewise ends with its last
// element: stride 4 and two elements of 2 bytes need 6 bytes. Sparse indices 1 and 3 with values
// 20 and 40 turn 1, 2, 3, 4 into 1, 20, 3, 40.
std::vector<AccessorCase> AccessorCases()
{
    using CT = ComponentType;
    using AT = AccessorType;
    // These 24 bytes serve most of the bounds cases: a range ending at 24 is the last that fits,
    // and one ending at 28 is past the end.
    const std::string floats = Bytes<float>({1.5f, -2.f, 3.f, 4.f, 5.f, 6.f});
    Accessor normalized = MakeAccessor("0", 0, CT::UnsignedByte, AT::Vec2, 2);
    // Set by hand because the builder has no parameter for it. The flag must not scale anything:
    // 255 is returned as 255 and not as 1.
    normalized.normalized = true;
    // Two of the throwing cases guard against wrapped arithmetic. A count of 2^62 with 16 bytes
    // per element makes 2^66, which is 0 in 64 bits, and the view offset 2^64 - 3 plus 8 wraps to
    // 5; both would look like small valid ranges. The zeros case asks for one 64-byte matrix more
    // than 256 MiB can hold, since without a view no stored data limits the count. The sparse
    // cases break one rule each, such as index 3 in an accessor of three elements.
    return {
        {"byte",
         Bytes<int8_t>({-128, 0, 127, -1}),
         {{0, 4}},
         MakeAccessor("0", 0, CT::Byte, AT::Vec2, 2),
         {-128, 0, 127, -1}},
        {"unsigned byte",
         Bytes<uint8_t>({1, 2, 3}),
         {{0, 3}},
         MakeAccessor("0", 0, CT::UnsignedByte, AT::Scalar, 3),
         {1, 2, 3}},
        {"short",
         Bytes<int16_t>({-32768, 32767}),
         {{0, 4}},
         MakeAccessor("0", 0, CT::Short, AT::Scalar, 2),
         {-32768, 32767}},
        {"unsigned short",
         Bytes<uint16_t>({7, 65535, 9}),
         {{0, 6}},
         MakeAccessor("0", 0, CT::UnsignedShort, AT::Scalar, 3),
         {7, 65535, 9}},
        {"unsigned int",
         Bytes<uint32_t>({0, 4000000000u}),
         {{0, 8}},
         MakeAccessor("0", 0, CT::UnsignedInt, AT::Scalar, 2),
         {0, 4000000000.0}},
        {"float vec3", floats, {{0, 24}}, MakeAccessor("0", 0, CT::Float, AT::Vec3, 2), {1.5, -2, 3, 4, 5, 6}},
        {"normalized values come as stored", Bytes<uint8_t>({255, 0, 128, 1}), {{0, 4}}, normalized, {255, 0, 128, 1}},
        {"offsets of view and accessor",
         Bytes<uint16_t>({9, 9, 9, 1, 2}),
         {{2, 8}},
         MakeAccessor("0", 4, CT::UnsignedShort, AT::Scalar, 2),
         {1, 2}},
        {"byte stride",
         Bytes<float>({1, 2, 99, 3, 4, 99, 5, 6}),
         {{0, 32, 12}},
         MakeAccessor("0", 0, CT::Float, AT::Vec2, 3),
         {1, 2, 3, 4, 5, 6}},
        {"last element needs no trailing stride",
         Bytes<uint8_t>({1, 2, 0, 0, 3, 4}),
         {{0, 6, 4}},
         MakeAccessor("0", 0, CT::UnsignedByte, AT::Vec2, 2),
         {1, 2, 3, 4}},
        {"mat2 of bytes pads columns",
         Bytes<uint8_t>({1, 2, 0, 0, 3, 4, 0, 0}),
         {{0, 8}},
         MakeAccessor("0", 0, CT::UnsignedByte, AT::Mat2, 1),
         {1, 2, 3, 4}},
        {"mat3 of shorts pads columns",
         Bytes<int16_t>({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9}),
         {{0, 22}},
         MakeAccessor("0", 0, CT::Short, AT::Mat3, 1),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"no buffer view reads zeros", "", {}, MakeAccessor("", 0, CT::Float, AT::Vec2, 2), {0, 0, 0, 0}},
        {"sparse over a view",
         Bytes<uint16_t>({1, 2, 3, 4, 1, 3, 20, 40}),
         {{0, 8}, {8, 8}},
         WithSparse(MakeAccessor("0", 0, CT::UnsignedShort, AT::Scalar, 4), 2, CT::UnsignedShort, 0, 4),
         {1, 20, 3, 40}},
        {"sparse over zeros",
         Bytes<uint8_t>({0, 2, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0}),
         {{0, 4}, {4, 8}},
         WithSparse(MakeAccessor("", 0, CT::UnsignedInt, AT::Scalar, 3), 2, CT::UnsignedByte, 0, 0, "0", "1"),
         {7, 0, 8}},
        {"past the view", floats, {{0, 20}}, MakeAccessor("0", 0, CT::Float, AT::Vec3, 2), {}},
        {"accessor offset past the view", floats, {{0, 24}}, MakeAccessor("0", 4, CT::Float, AT::Vec3, 2), {}},
        {"view past the buffer", floats, {{4, 24}}, MakeAccessor("0", 0, CT::Float, AT::Scalar, 1), {}},
        {"view past the bytes really held", floats, {{0, 32}}, MakeAccessor("0", 0, CT::Float, AT::Vec4, 2), {}, 32},
        {"stride below the element size", floats, {{0, 24, 4}}, MakeAccessor("0", 0, CT::Float, AT::Vec2, 2), {}},
        {"count that overflows", floats, {{0, 24}}, MakeAccessor("0", 0, CT::Float, AT::Vec4, uint64_t(1) << 62), {}},
        {"view offset that overflows",
         floats,
         {{~uint64_t(0) - 2, 8}},
         MakeAccessor("0", 0, CT::Float, AT::Scalar, 1),
         {}},
        {"zeros beyond the limit",
         "",
         {},
         MakeAccessor("", 0, CT::Float, AT::Mat4, (uint64_t(256) << 20) / 64 + 1),
         {}},
        {"unknown buffer view", floats, {}, MakeAccessor("7", 0, CT::Float, AT::Scalar, 1), {}},
        {"sparse indices not increasing",
         Bytes<uint16_t>({1, 2, 3, 2, 1, 5, 6}),
         {{0, 6}, {6, 8}},
         WithSparse(MakeAccessor("0", 0, CT::UnsignedShort, AT::Scalar, 3), 2, CT::UnsignedShort, 0, 4),
         {}},
        {"sparse index past the count",
         Bytes<uint16_t>({1, 2, 3, 3, 5}),
         {{0, 6}, {6, 4}},
         WithSparse(MakeAccessor("0", 0, CT::UnsignedShort, AT::Scalar, 3), 1, CT::UnsignedShort, 0, 2),
         {}},
        {"more sparse elements than elements",
         Bytes<uint16_t>({1, 0, 1, 5, 6}),
         {{0, 2}, {2, 8}},
         WithSparse(MakeAccessor("0", 0, CT::UnsignedShort, AT::Scalar, 1), 2, CT::UnsignedShort, 0, 4),
         {}},
        {"sparse values past their view",
         Bytes<uint16_t>({1, 2, 3, 0, 1, 5}),
         {{0, 6}, {6, 6}},
         WithSparse(MakeAccessor("0", 0, CT::UnsignedShort, AT::Scalar, 3), 2, CT::UnsignedShort, 0, 4),
         {}},
        {"sparse indices of a signed type",
         Bytes<uint8_t>({1, 2, 3, 0, 9, 0, 0, 0}),
         {{0, 3}, {3, 5}},
         WithSparse(MakeAccessor("0", 0, CT::UnsignedByte, AT::Scalar, 3), 1, CT::Byte, 0, 4),
         {}},
    };
}

// The parameter is the storage, so that every storage must give the same answers for the same
// table.
class GLTFResourceReaderAccessorTest : public ::testing::TestWithParam<Storage>
{ };

TEST_P(GLTFResourceReaderAccessorTest, EveryCaseReadsOrThrows)
{
    for (const AccessorCase& test : AccessorCases()) {
        SCOPED_TRACE(test.name);
        // Built anew for each case, so no open stream or cached data carries over from the one
        // before.
        const Source source = MakeSource(GetParam(), test.data, test.views, test.declaredLength);
        if (test.expected.empty()) {
            EXPECT_THROW(ReadAsDoubles(*source.reader, source.document, test.accessor), GLTFException);
        } else {
            EXPECT_EQ(ReadAsDoubles(*source.reader, source.document, test.accessor), test.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GLTFResourceReaderAccessorTest,
                         ::testing::Values(Storage::DataUri, Storage::ExternalFile, Storage::GlbChunk));

// Both types are 4 bytes wide, so comparing sizes would not notice the mismatch. The component
// type itself has to decide, or the bits of a float would come back as an integer.
TEST(GLTFResourceReaderTest, RequestedTypeMustMatchTheComponentType)
{
    const Source source = MakeSource(Storage::DataUri, Bytes<float>({1.f}), {{0, 4}});
    const Accessor accessor = MakeAccessor("0", 0, ComponentType::Float, AccessorType::Scalar, 1);
    EXPECT_THROW(source.reader->ReadBinaryData<uint32_t>(source.document, accessor), GLTFException);
    EXPECT_EQ(source.reader->ReadBinaryData<float>(source.document, accessor), std::vector<float>{1.f});
}

TEST(GLTFResourceReaderTest, UnknownIdsThrowTheContainerTexts)
{
    // The document has the view "0" only, so the lookup of "7" fails. The text of the container's
    // exception must arrive unchanged.
    Source source = MakeSource(Storage::DataUri, Bytes<float>({1.f}), {{0, 4}});
    const Accessor unknown = MakeAccessor("7", 0, ComponentType::Float, AccessorType::Scalar, 1);
    EXPECT_EQ(KitTest::ThrownText([&] { source.reader->ReadBinaryData<float>(source.document, unknown); }),
              "key 7 not in container");
}

// Tries every slice of 23 bytes, 276 in all. Base64 packs 3 bytes into 4 characters, so a slice
// may start or end inside a group, and the decoder then has to drop the bytes around it. 23 is not
// a multiple of 3, so the text also ends in padding.
TEST(GLTFResourceReaderTest, DataUriSlicesDecodeToTheirBytes)
{
    std::string data;
    for (int i = 0; i < 23; ++i) {
        // The cast keeps the low 8 bits. The factor is odd, so no byte value repeats and a slice
        // taken from the wrong place shows up.
        data += char(i * 37 + 11);
    }
    for (uint64_t offset = 0; offset < data.size(); ++offset) {
        for (uint64_t length = 1; offset + length <= data.size(); ++length) {
            const Source source = MakeSource(Storage::DataUri, data, {{offset, length}});
            const std::vector<uint8_t> bytes =
                source.reader->ReadBinaryData(source.document, source.document.bufferViews.Get(0));
            ASSERT_EQ(std::string(bytes.begin(), bytes.end()), data.substr(offset, length)) << offset << " " << length;
        }
    }
}

// Long enough for every vector step and the table rest behind it.
std::string LongData()
{
    // 150 bytes are a multiple of 3 and encode to exactly 200 characters without padding. The test
    // with bad characters relies on that.
    std::string data;
    for (int i = 0; i < 150; ++i) {
        data += char(i * 101 + 7);
    }
    return data;
}

// Returns the bytes as a string, so they can be compared with substr of the source data.
std::string ReadView(const Source& source, const std::string& id)
{
    const std::vector<uint8_t> bytes =
        source.reader->ReadBinaryData(source.document, source.document.bufferViews.Get(id));
    return std::string(bytes.begin(), bytes.end());
}

TEST(GLTFResourceReaderTest, LongDataUriSlicesDecodeToTheirBytes)
{
    const std::string data = LongData();
    for (uint64_t offset = 0; offset < data.size(); ++offset) {
        // Lengths on both sides of 32, one of 64 and the whole rest make reads end at different
        // points of a vector step.
        for (uint64_t length : {uint64_t(1), uint64_t(31), uint64_t(33), uint64_t(64), data.size() - offset}) {
            // Near the end the fixed lengths no longer fit and are skipped. The last one always
            // fits, so every offset is tested at least once.
            if (offset + length > data.size()) {
                continue;
            }
            const Source source = MakeSource(Storage::DataUri, data, {{offset, length}});
            ASSERT_EQ(ReadView(source, "0"), data.substr(offset, length)) << offset << " " << length;
        }
    }
}

// The bytes with the six bits of the given character of their text cleared.
std::string WithoutBitsOf(std::string bytes, size_t character)
{
    // Bit 0 is the highest bit of the first byte. Character 1 covers bits 6 to 11, which are the
    // two lowest bits of byte 0 and the four highest of byte 1.
    for (size_t bit = character * 6; bit < character * 6 + 6; ++bit) {
        bytes[bit / 8] = char(bytes[bit / 8] & ~(0x80 >> (bit % 8)));
    }
    return bytes;
}

// Puts one wrong character at each place of the 200 in turn. The fault must be noticed wherever it
// falls in a vector step, and the groups before it must still decode to the right bytes.
TEST(GLTFResourceReaderTest, ABadCharacterAnywhereInALongReadThrowsAndPaddingCountsAsZeroBits)
{
    const std::string data = LongData();
    const std::string text = TestByteBuffer::Base64(data);
    for (size_t position = 0; position < text.size(); ++position) {
        // The groups before the one with the character decode; the whole buffer does not.
        const uint64_t before = position / 4 * 3;
        // The third one lies outside ASCII and is negative where char is signed, so it must not be
        // used unconverted as a table index. The last is legal base64 but only as padding, and is
        // judged separately below.
        for (char bad : {'*', ' ', '\x80', '='}) {
            std::string broken = text;
            broken[position] = bad;
            // View "0" spans the whole data and view "1" ends before the damaged group: position 6
            // lies in the second group, so 3 bytes come before it.
            Source source = MakeSource(Storage::DataUri, data, {{0, data.size()}, {0, before}});
            Buffer buffer = source.document.buffers.Get("0");
            buffer.uri = "data:application/octet-stream;base64," + broken;
            // The changed copy takes the place of the old buffer under the same id, so both views
            // still find it.
            source.document.buffers.Remove("0");
            source.document.buffers.Append(std::move(buffer));
            // In the first group nothing comes before the character, and view "1" would be empty.
            if (before > 0) {
                ASSERT_EQ(ReadView(source, "1"), data.substr(0, before)) << position;
            }
            // An equals sign as the very last character is real padding. The text then holds 149
            // bytes and the read of 150 must throw. Anywhere else it counts as six zero bits.
            if (bad != '=' || position + 1 == text.size()) {
                EXPECT_THROW(ReadView(source, "0"), GLTFException) << position;
            } else {
                EXPECT_EQ(ReadView(source, "0"), WithoutBitsOf(data, position)) << position;
            }
        }
    }
}

// The byte length is what the document claims, and the view covers all of it. It matters as much
// as the text: "QQ==" yields one byte, so 1 is the largest length that can be read.
struct DataUriCase
{
    const char* uri;
    uint64_t byteLength;
    std::string expected; // bytes of the whole buffer; "!" means the read throws
};

TEST(GLTFResourceReaderTest, DataUriForms)
{
    const DataUriCase cases[] = {
        {"data:application/gltf-buffer;base64,QUJD", 3, "ABC"},
        {"data:application/octet-stream;base64,QQ==", 1, "A"},
        {"data:application/octet-stream;base64,QUI", 2, "AB"},
        {"data:application/octet-stream;base64,QQ=A", 3, std::string("A\0\0", 3)}, // inner "=" counts as zero bits
        {"data:application/octet-stream;base64,====", 1, "!"},
        {"data:application/octet-stream;base64,QUJDR", 3, "!"}, // 1 mod 4: nothing readable
        {"data:application/octet-stream;base64,QU D", 2, "!"}, // white space inside the range
        {"data:application/octet-stream,ABC", 3, "!"}, // not base64
        {"data:application/octet-stream;base64", 1, "!"}, // no payload separator
    };
    for (const DataUriCase& test : cases) {
        SCOPED_TRACE(test.uri);
        Document document;
        KitTest::AddBufferWithView(document, "0", test.uri, test.byteLength);
        // A data URI carries its own bytes, so no stream reader is needed.
        const GLTFResourceReader reader(nullptr);
        if (test.expected == "!") {
            EXPECT_THROW(reader.ReadBinaryData(document, document.bufferViews.Get(0)), GLTFException);
        } else {
            const std::vector<uint8_t> bytes = reader.ReadBinaryData(document, document.bufferViews.Get(0));
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), test.expected);
        }
    }
}

TEST(GLTFResourceReaderTest, OnlyTheGroupsOfTheReadAreDecoded)
{
    // The text after the first eight characters is not base64: a read of the first
    // six bytes never looks at it.
    Source source = MakeSource(Storage::DataUri, Bytes<uint8_t>({1, 2, 3, 4, 5, 6}), {{0, 6}, {6, 3}}, 9);
    // Six bytes fill eight characters with no padding, so the text added below begins a group of
    // its own. The declared 9 bytes make view "1" valid by its numbers, and only its characters
    // can make the read fail.
    Buffer broken = source.document.buffers.Get(0);
    broken.uri += "*!*!";
    source.document.buffers.Remove("0");
    source.document.buffers.Append(std::move(broken));
    const Accessor head = MakeAccessor("0", 0, ComponentType::UnsignedByte, AccessorType::Scalar, 6);
    EXPECT_EQ(source.reader->ReadBinaryData<uint8_t>(source.document, head), std::vector<uint8_t>({1, 2, 3, 4, 5, 6}));
    // The control for the read above: the same buffer does throw once the damaged group is needed.
    const Accessor tail = MakeAccessor("1", 0, ComponentType::UnsignedByte, AccessorType::Scalar, 3);
    EXPECT_THROW(source.reader->ReadBinaryData<uint8_t>(source.document, tail), GLTFException);
}

TEST(GLTFResourceReaderTest, StreamsComeFromTheCache)
{
    auto streams = std::make_shared<KitTest::MemoryStreamReader>();
    streams->files["a.bin"] = Bytes<float>({1.f, 2.f});
    streams->files["b.bin"] = Bytes<float>({3.f});
    Document document;
    for (const char* uri : {"a.bin", "b.bin"}) {
        // The URI also serves as buffer id and view id, so each accessor names the file it reads
        // from.
        KitTest::AddBufferWithView(document, uri, uri, 4);
    }
    const Accessor a = MakeAccessor("a.bin", 0, ComponentType::Float, AccessorType::Scalar, 1);
    const Accessor b = MakeAccessor("b.bin", 0, ComponentType::Float, AccessorType::Scalar, 1);

    const GLTFResourceReader cached(streams);
    EXPECT_EQ(streams->requests, 0); // nothing is opened before a read needs it
    // Alternates between the files, so a stream kept only until the next file is opened would be
    // requested again. Six reads may cause two requests, one for each file.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cached.ReadBinaryData<float>(document, a), std::vector<float>{1.f});
        EXPECT_EQ(cached.ReadBinaryData<float>(document, b), std::vector<float>{3.f});
    }
    EXPECT_EQ(streams->requests, 2);

    streams->requests = 0;
    // With room for one stream, each read pushes out the one the next read needs, so all six have
    // to open their file again.
    const GLTFResourceReader single(streams, 1);
    for (int i = 0; i < 3; ++i) {
        single.ReadBinaryData<float>(document, a);
        single.ReadBinaryData<float>(document, b);
    }
    EXPECT_EQ(streams->requests, 6); // the least recently used stream is dropped
}

TEST(GLTFResourceReaderTest, UnreadableStreamsFailTheRead)
{
    auto streams = std::make_shared<KitTest::MemoryStreamReader>();
    // Only the document of this source is used. Its own reader could find the file, whereas the
    // two readers below can't.
    Source source = MakeSource(Storage::ExternalFile, Bytes<float>({1.f}), {{0, 4}});
    const GLTFResourceReader reader(streams); // knows no file
    const Accessor accessor = MakeAccessor("0", 0, ComponentType::Float, AccessorType::Scalar, 1);
    EXPECT_THROW(reader.ReadBinaryData<float>(source.document, accessor), GLTFException);
    // A missing stream reader is reported like any other failed read and isn't dereferenced.
    EXPECT_THROW(GLTFResourceReader(nullptr).ReadBinaryData<float>(source.document, accessor), GLTFException);
}

// The same document is read twice. The GLB reader fills the empty URI from its binary chunk, while
// the plain reader has nothing the URI could refer to and must throw instead of returning zeros.
TEST(GLTFResourceReaderTest, BufferWithoutUriHasNoBytesOutsideAGlb)
{
    Source source = MakeSource(Storage::GlbChunk, Bytes<float>({1.f}), {{0, 4}});
    const Accessor accessor = MakeAccessor("0", 0, ComponentType::Float, AccessorType::Scalar, 1);
    EXPECT_EQ(source.reader->ReadBinaryData<float>(source.document, accessor), std::vector<float>{1.f});
    EXPECT_THROW(GLTFResourceReader(nullptr).ReadBinaryData<float>(source.document, accessor), GLTFException);
}

TEST(GLTFResourceReaderTest, ImagesByViewUriOrDataUri)
{
    // Bytes 3 to 6 of the text are "DATA", so returning the whole buffer would be noticed.
    Source source = MakeSource(Storage::DataUri, "PNGDATA!", {{3, 4}});
    auto streams = std::make_shared<KitTest::MemoryStreamReader>();
    streams->files["tex/a b.png"] = "external";
    // A second reader with its own files can still serve the view, because the buffer's bytes are
    // in the data URI inside the document.
    const GLTFResourceReader reader(streams);

    Image byView;
    byView.bufferViewId = "0";
    byView.mimeType = "image/png";
    Image byUri;
    // The space stays as it is: the URI must reach the stream reader under exactly this name.
    byUri.uri = "tex/a b.png";
    Image byDataUri;
    byDataUri.uri = "data:image/png;base64," + TestByteBuffer::Base64("inline");
    const auto text = [](const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    EXPECT_EQ(text(reader.ReadBinaryData(source.document, byView)), "DATA");
    EXPECT_EQ(text(reader.ReadBinaryData(source.document, byUri)), "external");
    EXPECT_EQ(text(reader.ReadBinaryData(source.document, byDataUri)), "inline");

    // An image needs one of the two sources. With neither, the text names the cause instead of
    // reporting a file with an empty name as missing.
    EXPECT_EQ(KitTest::ThrownText([&] { reader.ReadBinaryData(source.document, Image()); }),
              "Invalid image, both uri and bufferView are unspecified");
    Image missing;
    missing.uri = "missing.png";
    EXPECT_THROW(reader.ReadBinaryData(source.document, missing), GLTFException);
}

TEST(GLTFResourceReaderTest, CountsAccessorReads)
{
    const Source source = MakeSource(Storage::DataUri, Bytes<float>({1.f}), {{0, 4}});
    const Accessor accessor = MakeAccessor("0", 0, ComponentType::Float, AccessorType::Scalar, 1);
    EXPECT_EQ(source.reader->GetAccessorReadCount(), 0u);
    source.reader->ReadBinaryData<float>(source.document, accessor);
    // Refused because of its type, but counted all the same: the counter tells how many accessor
    // reads were asked for, not how many succeeded.
    EXPECT_THROW(source.reader->ReadBinaryData<uint8_t>(source.document, accessor), GLTFException);
    EXPECT_EQ(source.reader->GetAccessorReadCount(), 2u);
}

// Eight threads use one reader for each storage. If two of them shared a stream without a lock,
// one could move the read position between the other's seek and read, and wrong values would come
// back.
TEST(GLTFResourceReaderTest, ConcurrentReadersShareStreamsSafely)
{
    std::string data;
    for (uint32_t i = 0; i < 4096; ++i) {
        // The product wraps modulo 2^32. The factor is odd, so all 4096 values differ and one read
        // from a wrong place can't match by chance.
        KitTest::AppendLE<uint32_t>(data, i * 2654435761u);
    }
    for (Storage storage : {Storage::DataUri, Storage::ExternalFile, Storage::GlbChunk}) {
        std::vector<ViewSpec> views;
        for (uint64_t i = 0; i < 16; ++i) {
            // 4096 values of 4 bytes fill 16 views of 1024 bytes, 256 values in each.
            views.push_back({i * 1024, 1024});
        }
        const Source source = MakeSource(storage, data, views);
        std::vector<std::thread> threads;
        // Raised from all threads at once, so it has to be atomic. The threads only count, and the
        // assertion is made once they have finished.
        std::atomic<int> mismatches{0};
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop changes it while the thread may still be
            // starting. The references stay valid because all threads are joined before the
            // iteration ends.
            threads.emplace_back([&, t] {
                for (int round = 0; round < 50; ++round) {
                    // Threads start at different views, 0, 7, 14, 5 and so on, and then move
                    // through all 16. They overlap on the same data at different times.
                    const uint32_t view = uint32_t((t * 7 + round) % 16);
                    const Accessor accessor =
                        MakeAccessor(std::to_string(view), 0, ComponentType::UnsignedInt, AccessorType::Scalar, 256);
                    const std::vector<uint32_t> values =
                        source.reader->ReadBinaryData<uint32_t>(source.document, accessor);
                    for (uint32_t i = 0; i < values.size(); ++i) {
                        // Each difference adds 1. view * 256 + i is the value's place in the whole
                        // buffer, from which its contents are computed again.
                        mismatches += values[i] != (view * 256 + i) * 2654435761u;
                    }
                }
            });
        }
        // Every thread must be joined before the counter is read and before the source goes out of
        // scope. Destroying a joinable std::thread would end the program.
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(mismatches, 0);
    }
}

}
