#ifndef ORBEL_BASE_CONVERTERHELPER_HXX
#define ORBEL_BASE_CONVERTERHELPER_HXX

#include "Base_UTF16String.hxx"

namespace orbel {

class Base_ConverterHelper
{
public:
    // True when the path's extension is the given one (written with its
    // dot), ignoring ASCII case. A path without extension gives false.
    static bool RecognizeExtension(const Base_UTF16String& path, const Base_UTF16String& extensionWithDot);
};

}

#endif
