/*
 * Serves positioned reads from one shared std::istream. The constructor checks the stream and
 * measures it once, and ReadAt tests each range against that size before it locks, seeks and
 * reads.
 */
#include "SharedInputStream.hxx"

#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

namespace {

uint64_t MeasureSize(std::istream& stream)
{
    stream.seekg(0, std::ios::end);
    const std::streamoff end = stream.tellg();
    if (!stream || end < 0)
    {
        throw GLTFException("The size of the input stream cannot be found");
    }
    return static_cast<uint64_t>(end);
}

std::shared_ptr<std::istream> RequireReadable(std::shared_ptr<std::istream> stream)
{
    if (!stream || stream->fail())
    {
        throw GLTFException("The input stream cannot be read");
    }
    return stream;
}

} // namespace

// m_stream is declared before m_size, so MeasureSize gets the pointer that RequireReadable has
// already checked.
SharedInputStream::SharedInputStream(std::shared_ptr<std::istream> stream)
    : m_stream(RequireReadable(std::move(stream))), m_size(MeasureSize(*m_stream))
{ }

void SharedInputStream::ReadAt(uint64_t offset, size_t length, uint8_t* target) const
{
    // Subtracting avoids the overflow that offset + length could have: with size 10, offset 8 and
    // length 3, 3 > 2 throws.
    if (offset > m_size || length > m_size - offset)
    {
        throw GLTFException("Read past the end of the input stream");
    }
    if (length == 0)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // A short read leaves failbit set, and without this reset the next seek and read would fail
    // too.
    m_stream->clear();
    m_stream->seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    // The range lies inside m_size, which tellg gave, so it fits std::streamsize.
    m_stream->read(reinterpret_cast<char*>(target), static_cast<std::streamsize>(length));
    if (!*m_stream || m_stream->gcount() != static_cast<std::streamsize>(length))
    {
        throw GLTFException("The input stream ended before the data it should hold");
    }
}

}} // namespace Microsoft::glTF
