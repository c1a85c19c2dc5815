#ifndef ORBEL_BASE_LOGGERMESSAGEBUFFER_HXX
#define ORBEL_BASE_LOGGERMESSAGEBUFFER_HXX

#include "Base_UTF16String.hxx"

#include <type_traits>

namespace orbel {

// Builds the text of a log message one value at a time.
class Base_LoggerMessageBuffer
{
public:
    Base_LoggerMessageBuffer& operator<<(const Base_UTF16String& text);
    // UTF-8; null appends nothing.
    Base_LoggerMessageBuffer& operator<<(const char* text);
    // One code point per wide character; invalid ones become U+FFFD. Null
    // appends nothing.
    Base_LoggerMessageBuffer& operator<<(const wchar_t* text);

    // Integers in decimal. Characters and bool are not numbers here.
    template <class T,
              std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                                   !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char16_t> &&
                                   !std::is_same_v<T, char32_t>,
                               int> = 0>
    Base_LoggerMessageBuffer& operator<<(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            return AppendSigned(value);
        } else {
            return AppendUnsigned(value);
        }
    }

    const Base_UTF16String& Text() const noexcept;

private:
    Base_LoggerMessageBuffer& AppendSigned(long long value);
    Base_LoggerMessageBuffer& AppendUnsigned(unsigned long long value);

    Base_UTF16String myText;
};

}

#endif
