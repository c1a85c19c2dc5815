#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Microsoft { namespace glTF {

// A JSON Pointer kept on the stack while a document is walked; it is turned into
// text only when a message needs it. Parents and names must outlive the location.
class JsonLocation
{
public:
    // `prefix` is the pointer text of the value the walk starts at ("" for the root).
    explicit JsonLocation(std::string_view prefix = {});
    JsonLocation(const JsonLocation& parent, std::string_view member);
    JsonLocation(const JsonLocation& parent, size_t index);

    // RFC 6901 text: "/meshes/0/primitives".
    std::string ToString() const;

private:
    const JsonLocation* m_parent = nullptr;
    std::string_view m_text; // the prefix, or a member name
    size_t m_index = 0;
    bool m_isIndex = false;
};

}} // namespace Microsoft::glTF
