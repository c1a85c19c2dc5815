#pragma once

#include <rapidjson/document.h>

#include <string>

namespace Microsoft { namespace glTF {

// JSON texts that the document model keeps (extras, unregistered extensions).
class JsonText
{
public:
    // Compact JSON by RapidJSON's Writer with its default settings.
    static std::string Write(const rapidjson::Value& value);

    // The value a text holds; GLTFException when the text is not one JSON value.
    static rapidjson::Value Read(const std::string& text, rapidjson::Document::AllocatorType& allocator);
};

}} // namespace Microsoft::glTF
