/*
 * Gives bounds-checked random access to bytes that come either from base64 text or from part of a
 * stream. The factories settle the source and its size, and Read picks the source by whether a
 * stream is set.
 */
#include "ReadableBytes.hxx"

#include "Base64Decoder.hxx"
#include "SharedInputStream.hxx"

#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

namespace {

constexpr std::string_view DataScheme = "data:";
constexpr std::string_view Base64Marker = ";base64";

} // namespace

bool ReadableBytes::IsDataUri(std::string_view uri)
{
    return uri.substr(0, DataScheme.size()) == DataScheme;
}

ReadableBytes ReadableBytes::FromDataUri(std::string_view uri)
{
    const size_t comma = uri.find(',');
    if (!IsDataUri(uri) || comma == std::string_view::npos)
    {
        throw GLTFException("Malformed data uri");
    }
    // For "data:;base64,AAAA" the comma is at 12, the header is "data:;base64" and the payload
    // "AAAA".
    const std::string_view header = uri.substr(0, comma);
    // The length is tested first so that the subtraction cannot wrap.
    if (header.size() < Base64Marker.size() || header.substr(header.size() - Base64Marker.size()) != Base64Marker)
    {
        throw GLTFException("Only base64 data uris can be read");
    }
    ReadableBytes bytes;
    bytes.m_base64 = uri.substr(comma + 1);
    bytes.m_size = Base64Decoder::DecodedSize(bytes.m_base64);
    return bytes;
}

ReadableBytes ReadableBytes::FromStream(std::shared_ptr<const SharedInputStream> stream, uint64_t start, uint64_t size)
{
    // Subtracting after the first test avoids the overflow that start + size could have. In a
    // stream of 100 bytes, start 90 with size 20 fails because 20 > 10. The stream must not be
    // null.
    if (start > stream->Size() || size > stream->Size() - start)
    {
        throw GLTFException("Stream window is outside the stream");
    }
    ReadableBytes bytes;
    bytes.m_stream = std::move(stream);
    bytes.m_start = start;
    bytes.m_size = size;
    return bytes;
}

ReadableBytes ReadableBytes::Empty()
{
    return ReadableBytes();
}

void ReadableBytes::Read(uint64_t offset, size_t length, uint8_t* target) const
{
    if (offset > m_size || length > m_size - offset)
    {
        throw GLTFException("Read past the bytes the buffer holds");
    }
    if (m_stream)
    {
        m_stream->ReadAt(m_start + offset, length, target);
    }
    else
    {
        Base64Decoder::DecodeRange(m_base64, offset, length, target);
    }
}

}} // namespace Microsoft::glTF
