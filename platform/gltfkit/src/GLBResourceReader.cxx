/*
 * Opens a binary container, checks its structure and gives access to its JSON text and binary
 * chunk. The constructor does all the checking, from the file header through the JSON chunk to the
 * optional binary chunk, and each check makes the arithmetic of the next one valid. Only then is
 * the JSON read and the binary range recorded in the state shared with the base reader.
 */
#include <gltfkit/GLBResourceReader.hxx>

#include "ResourceReaderState.hxx"

#include <gltfkit/GLBLayout.hxx>
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/GLTFParseException.hxx>

#include <optional>

namespace Microsoft { namespace glTF {

namespace {

[[noreturn]] void Refuse(const std::string& reason)
{
    throw GLTFParseException("Malformed GLB container: " + reason);
}

std::shared_ptr<const SharedInputStream> OpenContainer(std::shared_ptr<std::istream> stream)
{
    // A stream that failed to open is reported as unreadable rather than as a malformed container.
    if (!stream || stream->fail())
    {
        throw GLTFParseException("The GLB stream cannot be read");
    }
    return std::make_shared<const SharedInputStream>(std::move(stream));
}

struct ChunkHeader
{
    uint32_t length;
    uint32_t type;
};

// Callers make sure that a whole chunk header lies at the offset; the length it returns is still
// unchecked.
ChunkHeader ReadChunkHeader(const SharedInputStream& stream, uint64_t offset)
{
    uint8_t bytes[GLBLayout::ChunkHeaderSize];
    stream.ReadAt(offset, sizeof(bytes), bytes);
    return ChunkHeader{GLBLayout::ReadUInt32(bytes), GLBLayout::ReadUInt32(bytes + GLBLayout::ChunkTypeOffset)};
}

void CheckHeader(const SharedInputStream& stream)
{
    // Must come first: it covers both fixed headers, so later reads of them stay inside the stream
    // and Size() - JsonDataOffset cannot wrap below zero.
    if (stream.Size() < GLBLayout::JsonDataOffset)
    {
        Refuse("fewer bytes than a header and a chunk header");
    }
    uint8_t header[GLBLayout::HeaderSize];
    stream.ReadAt(0, sizeof(header), header);
    if (GLBLayout::ReadUInt32(header) != GLBLayout::Magic)
    {
        Refuse("wrong magic");
    }
    if (GLBLayout::ReadUInt32(header + GLBLayout::VersionOffset) != GLBLayout::Version)
    {
        Refuse("unsupported version");
    }
    // The match is exact, so both a truncated file and one with extra bytes at its end are
    // refused.
    if (GLBLayout::ReadUInt32(header + GLBLayout::TotalLengthOffset) != stream.Size())
    {
        Refuse("declared length differs from the real size");
    }
}

// After the JSON chunk there is either nothing or exactly one binary chunk that
// ends where the file does. Returns that chunk's data length, or nothing.
std::optional<uint64_t> CheckBinaryChunk(const SharedInputStream& stream, uint64_t offset)
{
    if (offset == stream.Size())
    {
        return std::nullopt;
    }
    // The constructor has already kept the offset within the stream, so this unsigned subtraction
    // cannot wrap.
    if (stream.Size() - offset < GLBLayout::ChunkHeaderSize)
    {
        Refuse("truncated chunk header after the JSON chunk");
    }
    const ChunkHeader chunk = ReadChunkHeader(stream, offset);
    if (chunk.type != GLBLayout::ChunkTypeBin)
    {
        Refuse("the chunk after the JSON chunk is not a binary chunk");
    }
    // In a 40-byte file with this chunk header at 28, the declared length must be 40 - 28 - 8 = 4.
    if (stream.Size() - offset - GLBLayout::ChunkHeaderSize != chunk.length)
    {
        Refuse("the binary chunk does not end at the end of the file");
    }
    return chunk.length;
}

} // namespace

GLBResourceReader::GLBResourceReader(std::shared_ptr<const IStreamReader> streamReader,
                                     std::shared_ptr<std::istream> glbStream)
    : GLTFResourceReader(std::move(streamReader))
{
    const std::shared_ptr<const SharedInputStream> stream = OpenContainer(std::move(glbStream));
    CheckHeader(*stream);
    const ChunkHeader json = ReadChunkHeader(*stream, GLBLayout::JsonChunkOffset);
    if (json.type != GLBLayout::ChunkTypeJson)
    {
        Refuse("the first chunk is not JSON");
    }
    // Comparing with the bytes left bounds the length before it is used as an offset and as the
    // size of the string allocated below.
    if (json.length > stream->Size() - GLBLayout::JsonDataOffset)
    {
        Refuse("the JSON chunk runs past the end of the file");
    }
    // The sum is 64-bit, so a large 32-bit chunk length cannot overflow it.
    const uint64_t binaryHeader = GLBLayout::JsonDataOffset + json.length;
    const std::optional<uint64_t> binaryLength = CheckBinaryChunk(*stream, binaryHeader);
    m_json.resize(json.length);
    stream->ReadAt(GLBLayout::JsonDataOffset, m_json.size(), reinterpret_cast<uint8_t*>(m_json.data()));
    // Set even when the container has no binary chunk; binaryChunk then keeps its initial value.
    m_state->servesBinaryChunk = true;
    if (binaryLength)
    {
        // The range starts after the chunk header and holds a share of the stream, which the
        // constructor's local pointer alone would not keep alive.
        m_state->binaryChunk
            = ReadableBytes::FromStream(stream, binaryHeader + GLBLayout::ChunkHeaderSize, *binaryLength);
    }
}

// Returns the JSON chunk at its full declared length, so any padding after the text is included.
std::string GLBResourceReader::GetJson() const
{
    return m_json;
}

}} // namespace Microsoft::glTF
