/*
 * Builds JSON Pointer text by following parent links back to the prefix, then adding one index or
 * escaped member name per level.
 */
#include "JsonLocation.hxx"

namespace Microsoft { namespace glTF {

JsonLocation::JsonLocation(std::string_view prefix) : m_text(prefix) { }

JsonLocation::JsonLocation(const JsonLocation& parent, std::string_view member) : m_parent(&parent), m_text(member) { }

JsonLocation::JsonLocation(const JsonLocation& parent, size_t index)
    : m_parent(&parent), m_index(index), m_isIndex(true)
{ }

std::string JsonLocation::ToString() const
{
    if (!m_parent)
    {
        // The prefix is pointer text already, so it is not escaped again.
        return std::string(m_text);
    }
    std::string text = m_parent->ToString() + "/";
    if (m_isIndex)
    {
        return text + std::to_string(m_index);
    }
    // Member "a/b" below an empty prefix becomes "/a~1b".
    for (char c : m_text)
    {
        // RFC 6901 escapes: "~" as "~0", "/" as "~1".
        if (c == '~')
        {
            text += "~0";
        }
        else if (c == '/')
        {
            text += "~1";
        }
        else
        {
            text += c;
        }
    }
    return text;
}

}} // namespace Microsoft::glTF
