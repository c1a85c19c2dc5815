#ifndef ORBEL_BASE_STRING_HXX
#define ORBEL_BASE_STRING_HXX

#include "Base_CoreString.hxx"

#include <cstddef>

namespace orbel {

// UTF-8 text as produced by Base_UTF16String::ToUTF8.
class Base_String
{
public:
    Base_String() = default;
    explicit Base_String(Base_CoreString text);

    // NUL-terminated.
    const char* Data() const noexcept;
    // Bytes, without the terminating NUL.
    size_t Size() const noexcept;

private:
    Base_CoreString myText;
};

}

#endif
