/*
 * Appends what is written to the stream to one growing byte vector. The vector is usually longer
 * than its content, and the put pointer marks where the content ends, so writes go straight into
 * the spare room and the vector grows only when that runs out. Asking for the bytes trims the
 * vector to its content, after which writing can go on.
 */
#include "GLTFBase_MemoryStream.hxx"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orbel {
namespace internal {

namespace {

// The first room of a stream that is written at all.
const size_t InitialRoom = 4096;

}

GLTFBase_MemoryStream::GLTFBase_MemoryStream()
    : std::ostream(nullptr)
{
    // The buffer is a member and so is built after the ostream base, which therefore starts
    // without one; rdbuf also clears the bad state that a null buffer leaves.
    rdbuf(&myBuffer);
}

const GLTFBase_MemoryStream::Bytes& GLTFBase_MemoryStream::vector()
{
    return myBuffer.Written();
}

const GLTFBase_MemoryStream::Bytes& GLTFBase_MemoryStream::Buffer::Written()
{
    const size_t size = Size();
    myBytes.resize(size);
    // The room now ends where the content does, so the next write grows the vector and may move
    // the bytes a caller still refers to.
    OpenAfter(size);
    return myBytes;
}

GLTFBase_MemoryStream::Buffer::int_type GLTFBase_MemoryStream::Buffer::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    MakeRoom(1);
    return sputc(traits_type::to_char_type(ch));
}

std::streamsize GLTFBase_MemoryStream::Buffer::xsputn(const char* bytes, std::streamsize count)
{
    if (count <= 0) {
        return 0;
    }
    const size_t length = static_cast<size_t>(count);
    MakeRoom(length);
    const size_t size = Size();
    std::memcpy(pptr(), bytes, length);
    OpenAfter(size + length);
    return count;
}

GLTFBase_MemoryStream::Buffer::pos_type
GLTFBase_MemoryStream::Buffer::seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode mode)
{
    // Only the current write position can be asked for.
    if (offset != 0 || direction != std::ios_base::cur || !(mode & std::ios_base::out)) {
        return pos_type(off_type(-1));
    }
    return pos_type(static_cast<off_type>(Size()));
}

size_t GLTFBase_MemoryStream::Buffer::Size() const
{
    // Counted from the vector's start, as OpenAfter moves pbase() along with the put pointer.
    return pptr() ? static_cast<size_t>(pptr() - myBytes.data()) : 0;
}

void GLTFBase_MemoryStream::Buffer::MakeRoom(size_t count)
{
    // Read before the resize, which may move the bytes and leave pptr() dangling. A first single
    // byte makes room for 4096; one more byte after a full 10000 makes it 20000.
    const size_t size = Size();
    if (myBytes.size() - size >= count) {
        return;
    }
    if (count > myBytes.max_size() - size) {
        throw std::length_error("memory stream too long");
    }
    // Growing by at least the size doubles the room, so appending stays linear.
    myBytes.resize(std::max({size + count, size + std::max(size, InitialRoom)}));
    OpenAfter(size);
}

void GLTFBase_MemoryStream::Buffer::OpenAfter(size_t size)
{
    setp(myBytes.data() + size, myBytes.data() + myBytes.size());
}

}
}
