/*
 * Answers file queries with stat and creates mapped output files. FileExists is false for a
 * directory, and also whenever stat fails for any reason.
 */
#include "Base_FileSystemHelper.hxx"

#include <sys/stat.h>

namespace orbel {

bool Base_FileSystemHelper::FileExists(const Base_UTF16String& path)
{
    return IsRegularFile(path);
}

bool Base_FileSystemHelper::IsRegularFile(const Base_UTF16String& path)
{
    struct stat status = {};
    return stat(path.ToPath().c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

Base_MappedOutputFile Base_FileSystemHelper::MapFileForWrite(const Base_UTF16String& path, size_t size)
{
    return Base_MappedOutputFile(path, size);
}

}
