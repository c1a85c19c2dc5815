/*
 * Offers the bytes of a regular file as one read-only block, either mapped or copied into memory.
 * The constructor does all the work: Content opens the file, checks it and then takes one of the
 * two ways. If any step fails, the stream drops its Content, and that null pointer is the closed
 * state which the accessors test. The block belongs to the stream, so pointers into it end with
 * the stream.
 */
#include "Base_IFStream.hxx"

#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbel {

namespace {

// Shown as the bytes of an empty file, so the data pointer is never null.
const char theEmptyContent[1] = {};

// Closes the descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) noexcept
        : myFd(fd)
    { }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (myFd >= 0) {
            close(myFd);
        }
    }
    int Get() const noexcept { return myFd; }

private:
    int myFd;
};

// Fills the whole vector or fails. One read may deliver less than asked for, so the loop goes on
// from the bytes already stored.
bool ReadAll(int fd, std::vector<char>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = read(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before it read anything; the same read is tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before the size that fstat reported, so a file that shrank
        // meanwhile is refused, not padded.
        if (count <= 0) {
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

}

class Base_IFStream::Content
{
public:
    Content() = default;
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;
    ~Content()
    {
        // Set only by Map; a buffer frees itself, and the bytes of an empty file are static.
        if (myMapping) {
            munmap(myMapping, mySize);
        }
    }

    // False leaves the content closed.
    bool Open(const std::string& path, bool map)
    {
        // Non-blocking, so a FIFO cannot stall the open before it is refused.
        const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat status = {};
        // The check is made on the open descriptor and not on the path, so it concerns the very
        // file that is read. Folders, devices and pipes are refused.
        if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return false;
        }
        const auto size = static_cast<unsigned long long>(status.st_size);
        // Matters where file sizes are wider than size_t: the casts below would cut such a size
        // short.
        if (size > std::numeric_limits<size_t>::max()) {
            return false;
        }
        // mmap rejects a length of zero, so an empty file gets an open content with size 0 and no
        // mapping.
        if (size == 0) {
            myData = theEmptyContent;
            return true;
        }
        // A failed mapping is reported and does not fall back to reading. The descriptor closes on
        // return, which leaves a mapping intact.
        return map ? Map(file.Get(), static_cast<size_t>(size)) : Read(file.Get(), static_cast<size_t>(size));
    }

    const char* Data() const noexcept { return myData; }
    size_t Size() const noexcept { return mySize; }

private:
    bool Map(int fd, size_t size)
    {
        void* mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapping == MAP_FAILED) {
            return false;
        }
        myMapping = mapping;
        mySize = size;
        myData = static_cast<const char*>(mapping);
        return true;
    }

    bool Read(int fd, size_t size)
    {
        std::vector<char> bytes(size);
        if (!ReadAll(fd, bytes)) {
            return false;
        }
        // Members change only after a full read, so a failure leaves no partial data behind.
        myBuffer.swap(bytes);
        mySize = size;
        myData = myBuffer.data();
        return true;
    }

    void* myMapping = nullptr;
    std::vector<char> myBuffer;
    const char* myData = nullptr;
    size_t mySize = 0;
};

Base_IFStream::Base_IFStream(const Base_UTF16String& path, bool map)
    : myContent(std::make_unique<Content>())
{
    const Base_String utf8 = path.ToUTF8();
    if (!myContent->Open(std::string(utf8.Data(), utf8.Size()), map)) {
        myContent.reset();
    }
}

Base_IFStream::~Base_IFStream() = default;

bool Base_IFStream::IsOpen() const noexcept
{
    return myContent != nullptr;
}

// Null means closed; an open empty file gives a non-null pointer with size 0.
const char* Base_IFStream::MMapData() const noexcept
{
    return myContent ? myContent->Data() : nullptr;
}

size_t Base_IFStream::MMapSize() const noexcept
{
    return myContent ? myContent->Size() : 0;
}

}
