/*
 * Answers each request for an output with the stream left by GiveNextStream, if there is one, or
 * else with a new memory stream that it lists with its uri.
 */
#include "GLTFBase_StreamWriter.hxx"

#include <utility>

namespace orbel {
namespace internal {

GLTFBase_StreamWriter::GLTFBase_StreamWriter(std::shared_ptr<GLTFBase_StreamList> theStreams)
    : myStreams(std::move(theStreams))
{ }

GLTFBase_StreamWriter::~GLTFBase_StreamWriter() = default;

std::shared_ptr<std::ostream> GLTFBase_StreamWriter::GetOutputStream(const std::string& uri) const
{
    if (myNextStream) {
        // The move empties the member, so a given stream serves one request only.
        return std::move(myNextStream);
    }
    auto stream = std::allocate_shared<GLTFBase_MemoryStream>(Base_Allocator<GLTFBase_MemoryStream>());
    GLTFBase_Stream entry;
    // A bare pointer: the entry is valid only while someone holds the returned shared_ptr.
    entry.stream = stream.get();
    entry.uri.assign(uri.data(), uri.size());
    myStreams->push_back(std::move(entry));
    return stream;
}

void GLTFBase_StreamWriter::GiveNextStream(std::shared_ptr<std::ostream> stream) const
{
    myNextStream = std::move(stream);
}

}
}
