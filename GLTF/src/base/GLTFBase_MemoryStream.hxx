#ifndef ORBEL_GLTFBASE_MEMORYSTREAM_HXX
#define ORBEL_GLTFBASE_MEMORYSTREAM_HXX

#include "GLTFBase_StreamAllocator.hxx"

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <vector>

namespace orbel {
namespace internal {

// An output stream that keeps its bytes in memory, of any size: positions are
// kept as sizes, never as the int a stream buffer's pbump takes.
class GLTFBase_MemoryStream : public std::ostream
{
public:
    using Bytes = std::vector<char, GLTFBase_StreamAllocator<char>>;

    GLTFBase_MemoryStream();

    GLTFBase_MemoryStream(const GLTFBase_MemoryStream&) = delete;
    GLTFBase_MemoryStream& operator=(const GLTFBase_MemoryStream&) = delete;

    // The bytes written so far.
    const Bytes& vector();

private:
    class Buffer : public std::streambuf
    {
    public:
        const Bytes& Written();

    protected:
        int_type overflow(int_type ch) override;
        std::streamsize xsputn(const char* bytes, std::streamsize count) override;
        pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode mode) override;

    private:
        size_t Size() const;
        // Makes room for `count` more bytes after the written ones.
        void MakeRoom(size_t count);
        // Opens the room after the first `size` bytes for writing.
        void OpenAfter(size_t size);

        Bytes myBytes;
    };

    Buffer myBuffer;
};

}
}

#endif
