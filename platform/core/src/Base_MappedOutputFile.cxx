/*
 * Writes a file of known size through a memory mapping, so that the target changes only when the
 * write is complete. Construction creates a temporary file beside the target, reserves its space
 * and maps it; the caller then fills the bytes at Data. Commit unmaps and closes the file and
 * renames it over the target. Without a successful Commit the temporary file is removed and an
 * existing target stays as it was. Failures are thrown as runtime errors that name the path.
 */
#include "Base_MappedOutputFile.hxx"

#include "Base_Uuid.hxx"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbel {

namespace {

constexpr mode_t OrdinaryFileMode = 0666;
constexpr mode_t PermissionBits = 07777;
// Random names tried before the folder counts as unwritable.
constexpr int TemporaryNameAttempts = 8;

[[noreturn]] void Fail(const std::string& path, const char* what, int error)
{
    throw std::runtime_error("Cannot create " + path + ": " + what + ": " + std::generic_category().message(error));
}

// The file a target names: a symbolic link stands for the file it points at.
std::string FinalTarget(const std::string& path)
{
    struct stat status = {};
    // A path that does not exist yet is returned as it is. A link must be resolved, since rename
    // would replace the link itself and not the file behind it.
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    char* resolved = realpath(path.c_str(), nullptr);
    // A link that points at nothing ends here and is refused.
    if (!resolved) {
        Fail(path, "resolve link", errno);
    }
    const std::string target(resolved);
    // realpath allocates the buffer when given null, and the caller has to free it.
    std::free(resolved);
    return target;
}

// A hidden name beside the target, unique to this write.
std::string TemporaryName(const std::string& target)
{
    // The folder part is kept, because rename cannot cross file systems: "/data/part.bin" becomes
    // "/data/.part.bin." plus the random text.
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, nameStart) + "." + target.substr(nameStart) + "." +
        Base_Uuid::CreateRandom().ToString().ToPath().string();
}

bool HasFileName(const std::string& path)
{
    return !path.empty() && path.back() != '/';
}

}

// The temporary file and its mapping; destroyed uncommitted, it removes the file.
class Base_MappedOutputFile::Pending
{
public:
    Pending(const std::string& path, size_t size)
        : myTarget(FinalTarget(path))
        , mySize(size)
    {
        if (!HasFileName(myTarget)) {
            Fail(myTarget, "no file name", EINVAL);
        }
        // The size is later cast to off_t, which must not overflow.
        if (size > static_cast<size_t>(std::numeric_limits<off_t>::max())) {
            Fail(myTarget, "size", EFBIG);
        }
        // Comes before Create, so a refused target leaves no temporary file.
        const mode_t mode = TargetMode();
        Create();
        try {
            Prepare(mode);
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the file is
            // removed here.
            Discard();
            throw;
        }
    }

    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    ~Pending() { Discard(); }

    char* Data() const noexcept { return myData; }
    size_t Size() const noexcept { return mySize; }

    void Commit()
    {
        // Unmapping and closing come first, so their errors are known before the target is
        // replaced. Pointers from Data are invalid from here on.
        if (!Release()) {
            Fail(myTarget, "write back", errno);
        }
        // Replaces the target in one step: others see the old file or the new one, never a
        // half-written one.
        if (rename(myTemporary.c_str(), myTarget.c_str()) != 0) {
            Fail(myTarget, "rename", errno);
        }
        // The temporary name is gone after the rename; clearing it keeps Discard from unlinking
        // anything. If a step above throws, the name is still set and the destructor removes the
        // file.
        myTemporary.clear();
    }

private:
    // The permissions of an existing target, which the new file keeps; 0 when
    // there is none. Anything but a writable regular file is refused before a
    // byte is written.
    mode_t TargetMode() const
    {
        struct stat status = {};
        if (stat(myTarget.c_str(), &status) != 0) {
            // A missing target is the normal case of a new file; any other error means its state
            // is unknown.
            if (errno != ENOENT) {
                Fail(myTarget, "stat", errno);
            }
            return 0;
        }
        if (!S_ISREG(status.st_mode)) {
            Fail(myTarget, "not a regular file", EINVAL);
        }
        // A file that could not be written in place is not replaced either.
        if (access(myTarget.c_str(), W_OK) != 0) {
            Fail(myTarget, "not writable", errno);
        }
        return status.st_mode & PermissionBits;
    }

    void Create()
    {
        for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
            const std::string name = TemporaryName(myTarget);
            // O_EXCL makes the open fail if the name exists, so no other file is ever overwritten.
            // Reading is requested too, as a shared mapping needs it.
            myDescriptor = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, OrdinaryFileMode);
            if (myDescriptor >= 0) {
                myTemporary = name;
                return;
            }
            // Only a name clash is worth another random name; other errors would come back.
            if (errno != EEXIST) {
                Fail(myTarget, "open", errno);
            }
        }
        Fail(myTarget, "open", EEXIST);
    }

    void Prepare(mode_t mode)
    {
        // fchmod is not subject to the umask, unlike the mode given to open, so the old
        // permissions are kept exactly.
        if (mode != 0 && fchmod(myDescriptor, mode) != 0) {
            Fail(myTarget, "keep mode", errno);
        }
        // mmap rejects a zero length. An empty file therefore has null Data, but can still be
        // committed.
        if (mySize > 0) {
            Reserve();
            Map();
        }
    }

    void Reserve() const
    {
        // Gives the file its full length and its disk blocks now. On a full disk this fails with
        // an error, whereas a store into a mapping without blocks would raise a signal. The error
        // is the return value, not errno.
        const int error = posix_fallocate(myDescriptor, 0, static_cast<off_t>(mySize));
        if (error != 0) {
            Fail(myTarget, "reserve", error);
        }
    }

    void Map()
    {
        // Shared, so that stores reach the file; a private mapping would keep them in memory.
        void* mapping = mmap(nullptr, mySize, PROT_WRITE, MAP_SHARED, myDescriptor, 0);
        if (mapping == MAP_FAILED) {
            Fail(myTarget, "map", errno);
        }
        myData = static_cast<char*>(mapping);
    }

    // Unmaps and closes; false, with errno set, when the system reports an error.
    bool Release() noexcept
    {
        bool released = true;
        if (myData) {
            released = munmap(myData, mySize) == 0;
            myData = nullptr;
        }
        if (myDescriptor >= 0) {
            // close stands first in the condition so that it runs even when unmapping failed.
            released = close(myDescriptor) == 0 && released;
            // Reset, so that the Release inside Discard does nothing after a Commit.
            myDescriptor = -1;
        }
        return released;
    }

    void Discard() noexcept
    {
        Release();
        if (!myTemporary.empty()) {
            unlink(myTemporary.c_str());
            myTemporary.clear();
        }
    }

    std::string myTarget;
    std::string myTemporary;
    size_t mySize;
    int myDescriptor = -1;
    char* myData = nullptr;
};

Base_MappedOutputFile::Base_MappedOutputFile(const Base_UTF16String& path, size_t size)
    : myPending(std::make_unique<Pending>(path.ToPath().string(), size))
{ }

Base_MappedOutputFile::Base_MappedOutputFile(Base_MappedOutputFile&& other) noexcept = default;
// Assigning over a pending file drops it, which removes its temporary file. The source is left
// empty and reports null Data and size 0.
Base_MappedOutputFile& Base_MappedOutputFile::operator=(Base_MappedOutputFile&& other) noexcept = default;
Base_MappedOutputFile::~Base_MappedOutputFile() = default;

char* Base_MappedOutputFile::Data() const noexcept
{
    return myPending ? myPending->Data() : nullptr;
}

size_t Base_MappedOutputFile::Size() const noexcept
{
    return myPending ? myPending->Size() : 0;
}

void Base_MappedOutputFile::Commit()
{
    if (!myPending) {
        throw std::runtime_error("Cannot commit a file that is not being written");
    }
    // Moved out first, so this object is empty whether or not the commit succeeds. On failure the
    // local's destructor removes the temporary file, and a second Commit throws.
    const std::unique_ptr<Pending> pending = std::move(myPending);
    pending->Commit();
}

}
