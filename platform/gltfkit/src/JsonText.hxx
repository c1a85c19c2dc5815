#pragma once

#include <gltfkit/JsonAllocator.hxx>

#include <string>

namespace Microsoft { namespace glTF {

// JSON texts that the document model keeps (extras, unregistered extensions).
class JsonText
{
public:
    // Compact JSON by RapidJSON's Writer with its default settings.
    static std::string Write(const JsonValue& value);

    // The value a text holds; GLTFException when the text is not one JSON value.
    static JsonValue Read(const std::string& text, JsonPoolAllocator& allocator);
};

}} // namespace Microsoft::glTF
