/*
 * Turns JSON text into a Document in four ordered steps: parse, drop overridden members, validate,
 * build. The builder reads values without checking their types, so validation has to come before
 * it. A parse failure is reported as a GLTFParseException with the offset in the caller's text.
 */
#include <gltfkit/Deserialize.hxx>

#include "DocumentBuilder.hxx"
#include "JsonParser.hxx"
#include "SchemaValidator.hxx"

#include <gltfkit/GLTFParseException.hxx>

#include <rapidjson/error/en.h>

#include <string_view>

namespace Microsoft { namespace glTF {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Extras are handed on as the text wrote them, repeated names and all.
constexpr std::string_view ExtrasMember = "extras";

} // namespace

Document Deserialize(const std::string& json, const ExtensionDeserializer& extensions, DeserializeFlags, SchemaFlags)
{
    std::string_view text(json);
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
    {
        text.remove_prefix(ByteOrderMark.size());
    }
    std::string buffer(text); // the parse decodes strings in place; the DOM points into it
    JsonDocument root;
    const JsonParser::Result parsed = JsonParser::ParseInPlace(buffer, root);
    if (!parsed)
    {
        // The parser counts from the start of `buffer`, which lacks a removed byte order mark.
        // Adding the 3 bytes back turns offset 10 there into 13 in `json`.
        const std::string offset = std::to_string(parsed.offset + (json.size() - text.size()));
        if (parsed.tooDeep)
        {
            throw GLTFParseException("JSON nested deeper than " + std::to_string(JsonParser::MaxDepth)
                                     + " levels at offset " + offset);
        }
        throw GLTFParseException("JSON parse error at offset " + offset + ": "
                                 + rapidjson::GetParseError_En(parsed.code));
    }
    JsonParser::DropOverriddenMembers(root, ExtrasMember);
    SchemaValidator::Validate(root);
    return DocumentBuilder::Build(root, extensions);
}

}} // namespace Microsoft::glTF
