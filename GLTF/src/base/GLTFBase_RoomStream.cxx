/*
 * Writes an output straight into a caller's fixed memory, with one slice of at most 8 MiB open at
 * a time. A byte that finds the slice full goes to overflow, which lets go of the filled pages and
 * opens the next slice, or fails once the room has ended.
 */
#include "GLTFBase_RoomStream.hxx"

#include <sys/mman.h>

#include <algorithm>

namespace orbel {
namespace internal {

namespace {

// Bytes of the room open for writing at a time; a multiple of the page size.
const size_t Slice = size_t(8) << 20;

}

GLTFBase_RoomStream::GLTFBase_RoomStream(char* room, size_t size)
    : std::ostream(nullptr)
    , mySlices(room, size)
{
    rdbuf(&mySlices);
}

bool GLTFBase_RoomStream::IsFull() const
{
    return mySlices.IsFull();
}

GLTFBase_RoomStream::Slices::Slices(char* room, size_t size)
    : myRoom(room)
    , mySize(size)
{
    Open(0);
}

bool GLTFBase_RoomStream::Slices::IsFull() const
{
    return mySliceStart + static_cast<size_t>(pptr() - pbase()) == mySize;
}

GLTFBase_RoomStream::Slices::int_type GLTFBase_RoomStream::Slices::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    const size_t end = mySliceStart + static_cast<size_t>(pptr() - pbase());
    if (end == mySize) {
        return traits_type::eof();
    }
    // In a shared file mapping the written bytes survive this call; in private anonymous memory
    // they would read back as zeros.
    madvise(myRoom + mySliceStart, end - mySliceStart, MADV_DONTNEED);
    Open(end);
    return sputc(traits_type::to_char_type(ch));
}

void GLTFBase_RoomStream::Slices::Open(size_t offset)
{
    mySliceStart = offset;
    const size_t length = std::min(Slice, mySize - offset);
    setp(myRoom + offset, myRoom + offset + length);
}

}
}
