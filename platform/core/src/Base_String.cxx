/*
 * Wraps a text taken over by move; the Data pointer lasts only while the string does.
 */
#include "Base_String.hxx"

#include <utility>

namespace orbel {

Base_String::Base_String(Base_CoreString text)
    : myText(std::move(text))
{ }

const char* Base_String::Data() const noexcept
{
    return myText.c_str();
}

size_t Base_String::Size() const noexcept
{
    return myText.size();
}

}
