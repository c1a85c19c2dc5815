#include <gltfkit/GLBResourceReader.hxx>

#include "GLBFormat.hxx"
#include "ResourceReaderState.hxx"

#include <gltfkit/GLTFException.hxx>
#include <gltfkit/GLTFParseException.hxx>

#include <optional>

namespace Microsoft { namespace glTF {

namespace {

constexpr uint64_t LeadSize = GLBFormat::HeaderSize + GLBFormat::ChunkHeaderSize;

[[noreturn]] void Refuse(const std::string& reason)
{
    throw GLTFParseException("Malformed GLB container: " + reason);
}

std::shared_ptr<const SharedInputStream> OpenContainer(std::shared_ptr<std::istream> stream)
{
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

ChunkHeader ReadChunkHeader(const SharedInputStream& stream, uint64_t offset)
{
    uint8_t bytes[GLBFormat::ChunkHeaderSize];
    stream.ReadAt(offset, sizeof(bytes), bytes);
    return ChunkHeader{GLBFormat::ReadUInt32(bytes), GLBFormat::ReadUInt32(bytes + 4)};
}

void CheckHeader(const SharedInputStream& stream)
{
    if (stream.Size() < LeadSize)
    {
        Refuse("fewer bytes than a header and a chunk header");
    }
    uint8_t header[GLBFormat::HeaderSize];
    stream.ReadAt(0, sizeof(header), header);
    if (GLBFormat::ReadUInt32(header) != GLBFormat::Magic)
    {
        Refuse("wrong magic");
    }
    if (GLBFormat::ReadUInt32(header + 4) != GLBFormat::Version)
    {
        Refuse("unsupported version");
    }
    if (GLBFormat::ReadUInt32(header + 8) != stream.Size())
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
    if (stream.Size() - offset < GLBFormat::ChunkHeaderSize)
    {
        Refuse("truncated chunk header after the JSON chunk");
    }
    const ChunkHeader chunk = ReadChunkHeader(stream, offset);
    if (chunk.type != GLBFormat::ChunkTypeBin)
    {
        Refuse("the chunk after the JSON chunk is not a binary chunk");
    }
    if (stream.Size() - offset - GLBFormat::ChunkHeaderSize != chunk.length)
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
    const ChunkHeader json = ReadChunkHeader(*stream, GLBFormat::HeaderSize);
    if (json.type != GLBFormat::ChunkTypeJson)
    {
        Refuse("the first chunk is not JSON");
    }
    if (json.length > stream->Size() - LeadSize)
    {
        Refuse("the JSON chunk runs past the end of the file");
    }
    const uint64_t binaryHeader = LeadSize + json.length;
    const std::optional<uint64_t> binaryLength = CheckBinaryChunk(*stream, binaryHeader);
    m_json.resize(json.length);
    stream->ReadAt(LeadSize, m_json.size(), reinterpret_cast<uint8_t*>(m_json.data()));
    m_state->servesBinaryChunk = true;
    if (binaryLength)
    {
        m_state->binaryChunk
            = ReadableBytes::FromStream(stream, binaryHeader + GLBFormat::ChunkHeaderSize, *binaryLength);
    }
}

std::string GLBResourceReader::GetJson() const
{
    return m_json;
}

}} // namespace Microsoft::glTF
