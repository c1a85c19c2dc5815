/*
 * Writes buffer data to streams front to back, keeping for each buffer id the number of bytes
 * already written.
 */
#include <gltfkit/GLTFResourceWriter.hxx>

#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

namespace {

constexpr const char* BufferFileExtension = ".bin";

} // namespace

GLTFResourceWriter::GLTFResourceWriter(std::shared_ptr<const IStreamWriter> streamWriter)
    : ResourceWriter(std::move(streamWriter))
{ }

std::string GLTFResourceWriter::BufferUri(const std::string& bufferId) const
{
    return bufferId + BufferFileExtension;
}

void GLTFResourceWriter::WriteBufferData(const Buffer& buffer, uint64_t offset, const void* data, size_t length)
{
    uint64_t& written = m_written[buffer.id];
    // Also keeps the subtraction below from wrapping around.
    if (offset < written)
    {
        throw GLTFException("Buffer " + buffer.id + " is written out of order");
    }
    const std::shared_ptr<std::ostream> stream = GetOutputStream(buffer.uri);
    // Fills the gap up to the offset: with 10 bytes written and offset 16, 6 zeros go out first.
    WriteZeros(*stream, offset - written);
    written = offset;
    WriteBytes(*stream, data, length);
    written += length;
}

}} // namespace Microsoft::glTF
