#pragma once

#include "JsonLocation.hxx"

#include <gltfkit/Color3.hxx>
#include <gltfkit/Color4.hxx>
#include <gltfkit/Document.hxx>
#include <gltfkit/ExtensionDeserializer.hxx>
#include <gltfkit/Vector2.hxx>

#include <gltfkit/JsonAllocator.hxx>

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>

namespace Microsoft { namespace glTF {

// Builds the document model from JSON that SchemaValidator accepted: ids are the
// decimal texts of positions and references, absent members take their defaults.
class DocumentBuilder
{
public:
    using Value = JsonValue;

    static Document Build(const Value& root, const ExtensionDeserializer& extensions);

    // Extras as compact JSON text; each extension through its handler for `owner`,
    // or kept as its compact JSON text when it has none.
    static void ReadProperty(const Value& object, std::type_index owner, const ExtensionDeserializer& extensions,
                             const JsonLocation& where, glTFProperty& property);

    // Each member of an "extensions" object: through its handler for `owner`, or kept
    // as its compact JSON text when it has none.
    static void ReadExtensions(const Value& objects, std::type_index owner, const ExtensionDeserializer& extensions,
                               const JsonLocation& where, glTFProperty& property);

    // The members a texture info has everywhere; `where` is the location of `value`.
    static void ReadTextureInfo(const Value& value, std::type_index owner, const ExtensionDeserializer& extensions,
                                const JsonLocation& where, TextureInfo& info);

    // A validated integer.
    static uint64_t ReadUnsigned(const Value& value);
    static std::string ReadId(const Value& object, std::string_view name);
    static float ReadFloat(const Value& object, std::string_view name, float absent);
    static Color4 ReadColor4(const Value& object, std::string_view name, const Color4& absent);
    static Color3 ReadColor3(const Value& object, std::string_view name, const Color3& absent);
    static Vector2 ReadVector2(const Value& object, std::string_view name, const Vector2& absent);
};

}} // namespace Microsoft::glTF
