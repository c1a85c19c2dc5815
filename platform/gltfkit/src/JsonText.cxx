/*
 * Turns JSON values into text and back for the parts of a document that are kept as text.
 */
#include "JsonText.hxx"

#include "JsonParser.hxx"

#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

std::string JsonText::Write(const JsonValue& value)
{
    JsonStringBuffer buffer;
    JsonWriter writer(buffer);
    if (!value.Accept(writer))
    {
        throw GLTFException("A JSON value cannot be written as JSON text");
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

JsonValue JsonText::Read(const std::string& text, JsonPoolAllocator& allocator)
{
    JsonDocument parsed;
    if (!JsonParser::Parse(text.data(), text.size(), parsed))
    {
        throw GLTFException("Text held as JSON is not valid JSON: " + text.substr(0, 64));
    }
    // The copy goes into the caller's allocator because the parsed document ends with this call.
    return JsonValue(parsed, allocator);
}

}} // namespace Microsoft::glTF
