/*
 * Gives out in-memory streams for the files of a glTF document and lists each one with its uri in
 * the shared stream list. ReserveNextStream must be called before the GetOutputStream it is meant
 * for.
 */
#include "GLTFBase_StreamWriter.hxx"

#include <utility>

namespace orbel {
namespace internal {

GLTFBase_StreamWriter::GLTFBase_StreamWriter(std::shared_ptr<GLTFBase_StreamList> theStreams)
    : streams(std::move(theStreams))
{
}

GLTFBase_StreamWriter::~GLTFBase_StreamWriter() = default;

std::shared_ptr<std::ostream> GLTFBase_StreamWriter::GetOutputStream(const std::string& uri) const
{
    auto stream = std::allocate_shared<GLTFBase_MemoryStream>(
        Base_Allocator<GLTFBase_MemoryStream>(), std::ios_base::in | std::ios_base::out);
    stream->reserve(nextReserve);
    // One reservation serves one stream.
    nextReserve = 0;
    GLTFBase_Stream entry;
    entry.stream = stream.get();
    entry.uri.assign(uri.data(), uri.size());
    streams->push_back(std::move(entry));
    return stream;
}

void GLTFBase_StreamWriter::ReserveNextStream(size_t bytes) const
{
    nextReserve = bytes;
}

}
}
