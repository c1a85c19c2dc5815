#ifndef ORBEL_GLTFBASE_ROOMSTREAM_HXX
#define ORBEL_GLTFBASE_ROOMSTREAM_HXX

#include <cstddef>
#include <ostream>
#include <streambuf>

namespace orbel {
namespace internal {

// An output stream into a fixed room, such as an output file's mapping, so that
// an output of known size is written in place instead of being copied there
// later. Writing past the room's end fails the stream. The room is filled slice
// by slice; a filled slice's pages are let go, as they belong to the file now.
class GLTFBase_RoomStream : public std::ostream
{
public:
    // The room must stay valid while the stream is written and start on a page.
    GLTFBase_RoomStream(char* room, size_t size);

    GLTFBase_RoomStream(const GLTFBase_RoomStream&) = delete;
    GLTFBase_RoomStream& operator=(const GLTFBase_RoomStream&) = delete;

    // Whether every byte of the room has been written.
    bool IsFull() const;

private:
    class Slices : public std::streambuf
    {
    public:
        Slices(char* room, size_t size);

        bool IsFull() const;

    protected:
        int_type overflow(int_type ch) override;

    private:
        // Opens the slice at `offset` for writing.
        void Open(size_t offset);

        char* myRoom;
        size_t mySize;
        size_t mySliceStart = 0;
    };

    Slices mySlices;
};

}
}

#endif
