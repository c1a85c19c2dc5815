#ifndef ORBEL_BASE_FILESYSTEMHELPER_HXX
#define ORBEL_BASE_FILESYSTEMHELPER_HXX

#include "Base_MappedOutputFile.hxx"
#include "Base_UTF16String.hxx"

#include <cstddef>

namespace orbel {

class Base_FileSystemHelper
{
public:
    // True only for an existing regular file; symbolic links are followed.
    static bool FileExists(const Base_UTF16String& path);
    static bool IsRegularFile(const Base_UTF16String& path);

    // A file of exactly `size` bytes mapped for writing, which replaces the
    // target only when committed (see Base_MappedOutputFile). Any failure
    // throws std::runtime_error and leaves the target as it was.
    static Base_MappedOutputFile MapFileForWrite(const Base_UTF16String& path, size_t size);
};

}

#endif
