/*
 * Opens input files by joining the folder, a slash and a name, which comes either as UTF-8 or as
 * UTF-16. Both ways end in OpenRegularFile, which reports failure through the state of the stream
 * it returns, so a caller tests the stream and not the pointer.
 */
#include "GLTFBase_StreamReader.hxx"

#include "Base_Allocator.hxx"
#include "Base_FileSystemHelper.hxx"

#include <fstream>

namespace orbel {
namespace internal {

namespace {

std::shared_ptr<std::istream> OpenRegularFile(const Base_UTF16String& path)
{
    auto stream = std::allocate_shared<std::ifstream>(Base_Allocator<std::ifstream>());
    if (Base_FileSystemHelper::IsRegularFile(path)) {
        stream->open(path.ToPath(), std::ios::in | std::ios::binary);
    }
    if (stream->is_open()) {
        stream->clear();
    } else {
        // A stream on which open was not called still counts as good, so the failure has to be set
        // here.
        stream->setstate(std::ios::failbit);
    }
    return stream;
}

}

GLTFBase_StreamReader::GLTFBase_StreamReader(const Base_UTF16String& folder)
    : myFolder(folder)
{ }

std::shared_ptr<std::istream> GLTFBase_StreamReader::GetInputStream(const std::string& uri) const
{
    return OpenRegularFile(myFolder + Base_UTF16String("/") + Base_UTF16String(uri));
}

std::shared_ptr<std::istream> GLTFBase_StreamReader::GetInputStream(const Base_UTF16String& name) const
{
    return OpenRegularFile(myFolder + Base_UTF16String("/") + name);
}

}
}
