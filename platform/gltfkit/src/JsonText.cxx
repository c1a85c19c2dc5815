#include "JsonText.hxx"

#include "JsonParser.hxx"

#include <gltfkit/GLTFException.hxx>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace Microsoft { namespace glTF {

std::string JsonText::Write(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    if (!value.Accept(writer))
    {
        throw GLTFException("A JSON value cannot be written as JSON text");
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

rapidjson::Value JsonText::Read(const std::string& text, rapidjson::Document::AllocatorType& allocator)
{
    rapidjson::Document parsed;
    if (!JsonParser::Parse(text.data(), text.size(), parsed))
    {
        throw GLTFException("Text held as JSON is not valid JSON: " + text.substr(0, 64));
    }
    return rapidjson::Value(parsed, allocator);
}

}} // namespace Microsoft::glTF
