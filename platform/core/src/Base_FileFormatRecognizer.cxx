/*
 * Decides by extension alone whether a format can read or write a path; the file is not opened.
 * Both public methods fetch their own extension list and share one loop, which stops at the first
 * match, so an empty list recognises nothing.
 */
#include "Base_FileFormatRecognizer.hxx"

#include "Base_ConverterHelper.hxx"

namespace orbel {
namespace internal {

namespace {

bool HasListedExtension(const Base_UTF16String& path, const Base_FileFormatRecognizer::ExtensionList& extensions)
{
    for (const Base_CoreString& extension : extensions) {
        if (Base_ConverterHelper::RecognizeExtension(path, Base_UTF16String(extension))) {
            return true;
        }
    }
    return false;
}

}

bool Base_FileFormatRecognizer::RecognizeFileToRead(const Base_UTF16String& path) const
{
    return HasListedExtension(path, ExtensionsToRead());
}

bool Base_FileFormatRecognizer::RecognizeFileToWrite(const Base_UTF16String& path) const
{
    return HasListedExtension(path, ExtensionsToWrite());
}

Base_FileFormatRecognizer::~Base_FileFormatRecognizer() = default;

}
}
