#ifndef ORBEL_BASE_FILESYSTEMHELPER_HXX
#define ORBEL_BASE_FILESYSTEMHELPER_HXX

#include "Base_UTF16String.hxx"

#include <boost/iostreams/device/mapped_file.hpp>

#include <cstddef>

namespace orbel {

class Base_FileSystemHelper
{
public:
    // True only for an existing regular file; symbolic links are followed.
    static bool FileExists(const Base_UTF16String& path);
    static bool IsRegularFile(const Base_UTF16String& path);

    // Creates or truncates the file with mode 0666 less the umask, reserves
    // `size` bytes on disk and maps exactly them for writing. For size 0 the
    // file is left empty and the returned sink is not open. Any failure
    // throws std::runtime_error and removes a file this call created; an
    // existing path that is not a regular file is refused without blocking.
    static boost::iostreams::mapped_file_sink MapFileForWrite(const Base_UTF16String& path, size_t size);
};

}

#endif
