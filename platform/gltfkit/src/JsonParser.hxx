#pragma once

#include <gltfkit/JsonAllocator.hxx>
#include <rapidjson/error/error.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Microsoft { namespace glTF {

// Strict JSON DOM parsing (one root value, only white space after it) that never
// recurses and refuses nesting deeper than MaxDepth.
class JsonParser
{
public:
    static constexpr unsigned MaxDepth = 256;

    struct Result
    {
        rapidjson::ParseErrorCode code = rapidjson::kParseErrorNone;
        size_t offset = 0;
        bool tooDeep = false;

        explicit operator bool() const { return code == rapidjson::kParseErrorNone; }
    };

    enum class Encoding
    {
        Validate, // refuse bytes that are not UTF-8
        AsIs // RapidJSON's default: strings keep whatever bytes they hold
    };

    // Parses `length` bytes into `document`; on failure the document is left as it was.
    static Result Parse(const char* text, size_t length, JsonDocument& document,
                        Encoding encoding = Encoding::Validate);

    // The same, faster: strings are decoded in place, so `text` is changed and must
    // outlive the document.
    static Result ParseInPlace(std::string& text, JsonDocument& document);

    // Of a repeated member name only the last occurrence counts: removes the earlier
    // ones from every object, so that readers of the tree need plain lookups. The
    // values of members named `keptAsWritten` stay exactly as the text wrote them.
    static void DropOverriddenMembers(JsonValue& root, std::string_view keptAsWritten);
};

}} // namespace Microsoft::glTF
