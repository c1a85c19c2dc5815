#include "Base_ConverterHelper.hxx"

#include "Base_Helper.hxx"

namespace orbel {

bool Base_ConverterHelper::RecognizeExtension(const Base_UTF16String& path, const Base_UTF16String& extensionWithDot)
{
    Base_UTF16String pathExtension;
    if (!Base_Helper::Extension(path, pathExtension)) {
        return false;
    }
    // Extension also folds the case of the expected text and drops its dot.
    Base_UTF16String expected;
    Base_Helper::Extension(extensionWithDot, expected);
    return pathExtension == expected;
}

}
