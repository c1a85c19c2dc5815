#ifndef ORBEL_BASE_FILEFORMATRECOGNIZER_HXX
#define ORBEL_BASE_FILEFORMATRECOGNIZER_HXX

#include "Base_Allocator.hxx"
#include "Base_CoreString.hxx"
#include "Base_UTF16String.hxx"

#include <vector>

namespace orbel {
namespace internal {

// Tells which files a converter reads and writes, by extension only.
class Base_FileFormatRecognizer
{
public:
    // Extensions with their dot, e.g. ".ext".
    using ExtensionList = std::vector<Base_CoreString, Base_Allocator<Base_CoreString>>;

    // The virtual operations keep this order, the destructor last.
    // True when the path has one of the listed extensions, ignoring ASCII case.
    virtual bool RecognizeFileToRead(const Base_UTF16String& path) const;
    virtual bool RecognizeFileToWrite(const Base_UTF16String& path) const;
    virtual ExtensionList ExtensionsToRead() const = 0;
    virtual ExtensionList ExtensionsToWrite() const = 0;
    virtual ~Base_FileFormatRecognizer();
};

}
}

#endif
