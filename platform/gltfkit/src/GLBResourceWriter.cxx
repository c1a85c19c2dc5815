/*
 * Writes a binary container whose chunk lengths precede their data, which is why the bytes of the
 * embedded buffer are collected in memory until Flush. Other buffers go straight to the base
 * writer. Flush needs the finished manifest, writes headers, JSON and binary data in one pass and
 * gives up the collected bytes, so a container can be written once; a null m_binary marks that
 * state.
 */
#include <gltfkit/GLBResourceWriter.hxx>

#include "ByteBlocks.hxx"

#include <gltfkit/GLBLayout.hxx>
#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

namespace {

[[noreturn]] void ThrowWritten()
{
    throw GLTFException("The GLB container has already been written");
}

// The cast relies on ContainerLength having limited the total, and with it each chunk length, to
// 32 bits.
void WriteChunkHeader(uint8_t* bytes, uint64_t length, uint32_t type)
{
    GLBLayout::WriteUInt32(bytes, static_cast<uint32_t>(length));
    GLBLayout::WriteUInt32(bytes + GLBLayout::ChunkTypeOffset, type);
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
    // Tested before the written state, so separate buffers are not refused here after a Flush.
    if (buffer.id != BinaryBufferId)
    {
        GLTFResourceWriter::WriteBufferData(buffer, offset, data, length);
        return;
    }
    if (!m_binary)
    {
        ThrowWritten();
    }
    // Data is only appended, so offsets may not go back. With 10 bytes held, a write at 12 first
    // adds two zeros, while a write at 8 throws.
    if (offset < m_binary->Size())
    {
        throw GLTFException("Buffer " + buffer.id + " is written out of order");
    }
    m_binary->AppendZeros(offset - m_binary->Size());
    m_binary->Append(data, length);
}

void GLBResourceWriter::Flush(const std::string& manifest, const std::string& uri)
{
    // Comes first because it throws for a container already written or too large, before m_binary
    // is dereferenced and before the output stream is requested.
    const uint64_t totalLength = ContainerLength(manifest);
    const uint64_t jsonLength = GLBLayout::PaddedLength(manifest.size());
    const uint64_t binaryLength = GLBLayout::PaddedLength(m_binary->Size());
    const bool hasBinaryChunk = binaryLength > 0;

    // Obtained before the bytes are moved out, so a failure to get the stream leaves them in place
    // and Flush can be called again.
    const std::shared_ptr<std::ostream> stream = GetOutputStream(uri);
    // From here on the bytes belong to the container, also when writing it fails.
    const std::unique_ptr<ByteBlocks> binary = std::move(m_binary);
    // One block holds the file header and the JSON chunk header, which are adjacent.
    uint8_t lead[GLBLayout::JsonDataOffset];
    GLBLayout::WriteUInt32(lead, GLBLayout::Magic);
    GLBLayout::WriteUInt32(lead + GLBLayout::VersionOffset, GLBLayout::Version);
    GLBLayout::WriteUInt32(lead + GLBLayout::TotalLengthOffset, static_cast<uint32_t>(totalLength));
    WriteChunkHeader(lead + GLBLayout::JsonChunkOffset, jsonLength, GLBLayout::ChunkTypeJson);
    WriteBytes(*stream, lead, sizeof(lead));
    WriteBytes(*stream, manifest.data(), manifest.size());
    // The declared JSON length includes this padding, and it keeps the next chunk header aligned:
    // 5 characters are followed by 3 padding characters.
    const std::string padding(static_cast<size_t>(jsonLength - manifest.size()), GLBLayout::JsonPadding);
    WriteBytes(*stream, padding.data(), padding.size());
    if (hasBinaryChunk)
    {
        uint8_t chunkHeader[GLBLayout::ChunkHeaderSize];
        WriteChunkHeader(chunkHeader, binaryLength, GLBLayout::ChunkTypeBin);
        WriteBytes(*stream, chunkHeader, sizeof(chunkHeader));
        // The size is taken before the blocks are handed out, as the padding after them depends on
        // it.
        const uint64_t binaryBytes = binary->Size();
        binary->TakeEachBlock([&stream](const uint8_t* data, size_t length) { WriteBytes(*stream, data, length); });
        WriteZeros(*stream, binaryLength - binaryBytes);
    }
    FlushStream(*stream);
}

// Computes the size without writing, so it can be called before Flush. A 5-character manifest and
// 3 binary bytes give 20 + 8 + 8 + 4 = 40; without binary bytes the second chunk header disappears
// too and the result is 28.
uint64_t GLBResourceWriter::ContainerLength(const std::string& manifest) const
{
    if (!m_binary)
    {
        ThrowWritten();
    }
    const uint64_t jsonLength = GLBLayout::PaddedLength(manifest.size());
    const uint64_t binaryLength = GLBLayout::PaddedLength(m_binary->Size());
    const uint64_t totalLength
        = GLBLayout::JsonDataOffset + jsonLength + (binaryLength > 0 ? GLBLayout::ChunkHeaderSize + binaryLength : 0);
    // The sum is 64-bit, so the excess is seen here instead of being cut off when the length is
    // stored in 32 bits.
    if (totalLength > GLBLayout::MaxTotalLength)
    {
        throw GLTFException("The GLB container would not fit in 32-bit lengths");
    }
    return totalLength;
}

}} // namespace Microsoft::glTF
