#include "GLTFBase_StreamWriter.hxx"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace orbel {
namespace internal {

namespace {

// Rooms from this size on are mapped on their own by the C library, so advice on
// them touches no other allocation.
const size_t LargeRoom = size_t(32) << 20;

// Room for an output, a large one backed by huge pages where the system has them:
// the stream fills all of it at once, and one fault per huge page costs far less
// than one per small page.
std::vector<char> RoomFor(size_t bytes)
{
    std::vector<char> room;
    room.reserve(bytes);
    if (bytes < LargeRoom) {
        return room;
    }
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(room.data());
    const uintptr_t begin = (start + page - 1) / page * page;
    const uintptr_t end = (start + room.capacity()) / page * page;
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
    return room;
}

}

GLTFBase_StreamWriter::GLTFBase_StreamWriter(std::shared_ptr<GLTFBase_StreamList> theStreams)
    : myStreams(std::move(theStreams))
{ }

GLTFBase_StreamWriter::~GLTFBase_StreamWriter() = default;

std::shared_ptr<std::ostream> GLTFBase_StreamWriter::GetOutputStream(const std::string& uri) const
{
    auto stream = std::allocate_shared<GLTFBase_MemoryStream>(Base_Allocator<GLTFBase_MemoryStream>(),
                                                              std::ios_base::in | std::ios_base::out);
    if (myNextReserve > 0) {
        std::vector<char> room = RoomFor(myNextReserve);
        stream->swap_vector(room);
        myNextReserve = 0;
    }
    GLTFBase_Stream entry;
    entry.stream = stream.get();
    entry.uri.assign(uri.data(), uri.size());
    myStreams->push_back(std::move(entry));
    return stream;
}

void GLTFBase_StreamWriter::ReserveNextStream(size_t bytes) const
{
    myNextReserve = bytes;
}

}
}
