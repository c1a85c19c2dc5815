#ifndef ORBEL_BASE_MAPPEDOUTPUTFILE_HXX
#define ORBEL_BASE_MAPPEDOUTPUTFILE_HXX

#include "Base_UTF16String.hxx"

#include <cstddef>
#include <memory>

namespace orbel {

// A file of a fixed size filled through a writable mapping. The bytes go to a
// new file under a temporary name in the target's folder; only Commit puts it
// in the target's place, so a write that fails or is abandoned leaves the
// target as it was, and two writers of one target never share a file.
class Base_MappedOutputFile
{
public:
    // Creates the temporary file with mode 0666 less the umask (an existing
    // target's mode when there is one), reserves `size` bytes on disk and
    // maps exactly them. An existing target that is a symbolic link is
    // written through: the file it names is replaced. Throws
    // std::runtime_error, leaving no file behind, when the target's folder is
    // missing or cannot be written, the target exists but is not a regular
    // file this process may write, or the disk has no room.
    Base_MappedOutputFile(const Base_UTF16String& path, size_t size);
    Base_MappedOutputFile(Base_MappedOutputFile&& other) noexcept;
    Base_MappedOutputFile& operator=(Base_MappedOutputFile&& other) noexcept;
    // Uncommitted, the temporary file is removed.
    ~Base_MappedOutputFile();

    // The mapped bytes; null for size 0 or once committed.
    char* Data() const noexcept;
    size_t Size() const noexcept;

    // Writes the mapping back and renames the file over the target. Throws
    // std::runtime_error, removing the temporary file, when that fails or
    // when the file was already committed.
    void Commit();

private:
    class Pending;
    std::unique_ptr<Pending> myPending;
};

}

#endif
