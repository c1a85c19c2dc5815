#ifndef ORBEL_BASE_IFSTREAM_HXX
#define ORBEL_BASE_IFSTREAM_HXX

#include "Base_UTF16String.hxx"

#include <cstddef>
#include <memory>

namespace orbel {

// A regular file's bytes as one range, memory-mapped or read. A missing,
// unreadable or non-regular file is not open; the constructor never throws
// for it. An empty file is open with size 0.
class Base_IFStream
{
public:
    Base_IFStream(const Base_UTF16String& path, bool map);
    Base_IFStream(const Base_IFStream&) = delete;
    Base_IFStream& operator=(const Base_IFStream&) = delete;
    ~Base_IFStream();

    bool IsOpen() const noexcept;
    // Valid while the stream lives; null when not open.
    const char* MMapData() const noexcept;
    size_t MMapSize() const noexcept;

private:
    class Content;
    std::unique_ptr<Content> myContent;
};

}

#endif
