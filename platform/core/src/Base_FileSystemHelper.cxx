#include "Base_FileSystemHelper.hxx"

#include <cerrno>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbel {

namespace {

constexpr mode_t OrdinaryFileMode = 0666;

std::string Utf8Path(const Base_UTF16String& path)
{
    const Base_String utf8 = path.ToUTF8();
    return std::string(utf8.Data(), utf8.Size());
}

[[noreturn]] void Fail(const std::string& path, const char* what, int error)
{
    throw std::runtime_error("Cannot create " + path + ": " + what + ": " + std::generic_category().message(error));
}

// An open descriptor that is closed, and its file removed if this call made
// it, unless the creation completes.
class CreatedFile
{
public:
    explicit CreatedFile(const std::string& path)
        : myPath(path)
        , myDescriptor(-1)
        , myCreated(false)
    { }

    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;

    ~CreatedFile()
    {
        if (myDescriptor >= 0) {
            close(myDescriptor);
        }
        if (myCreated) {
            unlink(myPath.c_str());
        }
    }

    // A new file, or an existing regular file cut to zero bytes.
    void Open()
    {
        myDescriptor = open(myPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OrdinaryFileMode);
        if (myDescriptor >= 0) {
            myCreated = true;
            return;
        }
        if (errno != EEXIST) {
            Fail(myPath, "open", errno);
        }
        // Non-blocking, so a FIFO without a reader cannot stall the open.
        myDescriptor = open(myPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (myDescriptor < 0) {
            Fail(myPath, "open", errno);
        }
        struct stat status = {};
        if (fstat(myDescriptor, &status) != 0) {
            Fail(myPath, "stat", errno);
        }
        if (!S_ISREG(status.st_mode)) {
            Fail(myPath, "not a regular file", EINVAL);
        }
        if (ftruncate(myDescriptor, 0) != 0) {
            Fail(myPath, "truncate", errno);
        }
    }

    void Reserve(size_t size)
    {
        const int error = posix_fallocate(myDescriptor, 0, static_cast<off_t>(size));
        if (error != 0) {
            Fail(myPath, "reserve", error);
        }
    }

    // The file stays; closing is the last step that can fail.
    void Complete()
    {
        const int descriptor = myDescriptor;
        myDescriptor = -1;
        if (close(descriptor) != 0) {
            Fail(myPath, "close", errno);
        }
        myCreated = false;
    }

private:
    std::string myPath;
    int myDescriptor;
    bool myCreated;
};

}

bool Base_FileSystemHelper::FileExists(const Base_UTF16String& path)
{
    return IsRegularFile(path);
}

bool Base_FileSystemHelper::IsRegularFile(const Base_UTF16String& path)
{
    struct stat status = {};
    return stat(Utf8Path(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

boost::iostreams::mapped_file_sink Base_FileSystemHelper::MapFileForWrite(const Base_UTF16String& path, size_t size)
{
    const std::string utf8 = Utf8Path(path);
    if (size > static_cast<size_t>(std::numeric_limits<off_t>::max())) {
        Fail(utf8, "size", EFBIG);
    }
    CreatedFile file(utf8);
    file.Open();
    boost::iostreams::mapped_file_sink sink;
    if (size == 0) {
        file.Complete();
        return sink;
    }
    file.Reserve(size);
    try {
        sink.open(utf8, size);
    } catch (const std::exception& failure) {
        throw std::runtime_error("Cannot map " + utf8 + ": " + failure.what());
    }
    file.Complete();
    return sink;
}

}
