#include <gltfkit/GLBResourceWriter.hxx>

#include "ByteBlocks.hxx"
#include "GLBFormat.hxx"

#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

namespace {

constexpr const char* BinaryBufferId = "binary_glTF";
constexpr const char JsonPadding[GLBFormat::ChunkAlignment] = {' ', ' ', ' ', ' '};

[[noreturn]] void ThrowWritten()
{
    throw GLTFException("The GLB container has already been written");
}

void WriteChunkHeader(uint8_t* bytes, uint64_t length, uint32_t type)
{
    GLBFormat::WriteUInt32(bytes, static_cast<uint32_t>(length));
    GLBFormat::WriteUInt32(bytes + 4, type);
}

} // namespace

GLBResourceWriter::GLBResourceWriter(std::shared_ptr<const IStreamWriter> streamWriter)
    : GLTFResourceWriter(std::move(streamWriter)), m_binary(std::make_unique<ByteBlocks>())
{ }

GLBResourceWriter::~GLBResourceWriter() = default;

std::string GLBResourceWriter::BufferUri(const std::string& bufferId) const
{
    return bufferId == BinaryBufferId ? std::string() : GLTFResourceWriter::BufferUri(bufferId);
}

void GLBResourceWriter::WriteBufferData(const Buffer& buffer, uint64_t offset, const void* data, size_t length)
{
    if (buffer.id != BinaryBufferId)
    {
        GLTFResourceWriter::WriteBufferData(buffer, offset, data, length);
        return;
    }
    if (!m_binary)
    {
        ThrowWritten();
    }
    if (offset < m_binary->Size())
    {
        throw GLTFException("Buffer " + buffer.id + " is written out of order");
    }
    m_binary->AppendZeros(offset - m_binary->Size());
    m_binary->Append(data, length);
}

void GLBResourceWriter::Flush(const std::string& manifest, const std::string& uri)
{
    if (!m_binary)
    {
        ThrowWritten();
    }
    const uint64_t jsonLength = GLBFormat::PaddedLength(manifest.size());
    const uint64_t binaryLength = GLBFormat::PaddedLength(m_binary->Size());
    const bool hasBinaryChunk = binaryLength > 0;
    const uint64_t totalLength = GLBFormat::HeaderSize + GLBFormat::ChunkHeaderSize + jsonLength
        + (hasBinaryChunk ? GLBFormat::ChunkHeaderSize + binaryLength : 0);
    if (totalLength > GLBFormat::MaxTotalLength)
    {
        throw GLTFException("The GLB container would not fit in 32-bit lengths");
    }

    const std::shared_ptr<std::ostream> stream = GetOutputStream(uri);
    // From here on the bytes belong to the container, also when writing it fails.
    const std::unique_ptr<ByteBlocks> binary = std::move(m_binary);
    uint8_t lead[GLBFormat::HeaderSize + GLBFormat::ChunkHeaderSize];
    GLBFormat::WriteUInt32(lead, GLBFormat::Magic);
    GLBFormat::WriteUInt32(lead + 4, GLBFormat::Version);
    GLBFormat::WriteUInt32(lead + 8, static_cast<uint32_t>(totalLength));
    WriteChunkHeader(lead + GLBFormat::HeaderSize, jsonLength, GLBFormat::ChunkTypeJson);
    WriteBytes(*stream, lead, sizeof(lead));
    WriteBytes(*stream, manifest.data(), manifest.size());
    WriteBytes(*stream, JsonPadding, static_cast<size_t>(jsonLength - manifest.size()));
    if (hasBinaryChunk)
    {
        uint8_t chunkHeader[GLBFormat::ChunkHeaderSize];
        WriteChunkHeader(chunkHeader, binaryLength, GLBFormat::ChunkTypeBin);
        WriteBytes(*stream, chunkHeader, sizeof(chunkHeader));
        const uint64_t binaryBytes = binary->Size();
        binary->TakeEachBlock([&stream](const uint8_t* data, size_t length) { WriteBytes(*stream, data, length); });
        WriteZeros(*stream, binaryLength - binaryBytes);
    }
    FlushStream(*stream);
}

}} // namespace Microsoft::glTF
