/*
 * Collects one log message by appending each piece, converted to UTF-16, to a single text. Every
 * append returns the buffer itself, so calls can be chained.
 */
#include "Base_LoggerMessageBuffer.hxx"

#include <string>

namespace orbel {

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<<(const Base_UTF16String& text)
{
    myText += text;
    return *this;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<<(const char* text)
{
    myText += Base_UTF16String(text);
    return *this;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::operator<<(const wchar_t* text)
{
    myText += Base_UTF16String(text);
    return *this;
}

Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::AppendSigned(long long value)
{
    myText += Base_UTF16String(std::to_string(value));
    return *this;
}

// Separate from the signed form, so values above the long long range do not turn negative.
Base_LoggerMessageBuffer& Base_LoggerMessageBuffer::AppendUnsigned(unsigned long long value)
{
    myText += Base_UTF16String(std::to_string(value));
    return *this;
}

// Refers to the live text: later appends show through it, and it ends with the buffer.
const Base_UTF16String& Base_LoggerMessageBuffer::Text() const noexcept
{
    return myText;
}

}
