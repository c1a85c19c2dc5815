#ifndef ORBEL_BASE_UTF16STRING_HXX
#define ORBEL_BASE_UTF16STRING_HXX

#include "Base_Allocator.hxx"
#include "Base_CoreString.hxx"
#include "Base_String.hxx"

#include <cstddef>
#include <filesystem>
#include <string>

class TCollection_ExtendedString;

namespace orbel {

// Text held as UTF-16 code units. Conversions from UTF-8 replace invalid
// sequences with U+FFFD.
class Base_UTF16String
{
public:
    using CodeUnits = std::basic_string<char16_t, std::char_traits<char16_t>, Base_Allocator<char16_t>>;

    Base_UTF16String() = default;
    // Decodes up to the first NUL; null gives an empty text.
    Base_UTF16String(const char* utf8);
    // Decode the whole length, NULs included.
    explicit Base_UTF16String(const std::string& utf8);
    explicit Base_UTF16String(const Base_CoreString& utf8);
    explicit Base_UTF16String(const TCollection_ExtendedString& text);
    // One code point per wide character up to the first NUL; values that are
    // no code point become U+FFFD. Null gives an empty text.
    explicit Base_UTF16String(const wchar_t* wide);
    // Takes the code units as they are.
    explicit Base_UTF16String(CodeUnits units) noexcept;

    // Always valid UTF-8: a lone surrogate becomes U+FFFD.
    Base_String ToUTF8() const;
    TCollection_ExtendedString ToExtendedString() const;
    // On this platform the path's bytes are the UTF-8 text.
    std::filesystem::path ToPath() const;

    bool IsEmpty() const noexcept;
    // Number of code units.
    size_t Length() const noexcept;
    const CodeUnits& Units() const noexcept;

    Base_UTF16String& operator+=(const Base_UTF16String& other);

    friend bool operator==(const Base_UTF16String& a, const Base_UTF16String& b) noexcept;

private:
    CodeUnits myUnits;
};

Base_UTF16String operator+(const Base_UTF16String& a, const Base_UTF16String& b);
bool operator!=(const Base_UTF16String& a, const Base_UTF16String& b) noexcept;

}

#endif
