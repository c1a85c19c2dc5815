#include "GLTFBase_StreamWriter.hxx"

#include "GLTFBase_HugePages.hxx"

#include <utility>
#include <vector>

namespace orbel {
namespace internal {

namespace {

// Room for an output: the stream fills all of it at once.
std::vector<char> RoomFor(size_t bytes)
{
    std::vector<char> room;
    room.reserve(bytes);
    GLTFBase_HugePages::Advise(room.data(), room.capacity());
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
