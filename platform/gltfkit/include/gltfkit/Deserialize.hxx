#pragma once

#include <gltfkit/Document.hxx>
#include <gltfkit/ExtensionDeserializer.hxx>

#include <string>

namespace Microsoft { namespace glTF {

enum class DeserializeFlags
{
    None = 0
};

// None means full validation against the glTF 2.0 schema.
enum class SchemaFlags
{
    None = 0
};

// Parses and validates a glTF 2.0 JSON text and builds its document. Throws
// GLTFParseException for text that is not JSON (or nests too deeply) and
// GLTFValidationException for a document that breaks the schema. Element ids are
// the decimal texts of their positions; references that name no element are kept.
Document Deserialize(const std::string& json, const ExtensionDeserializer& extensions,
                     DeserializeFlags flags = DeserializeFlags::None, SchemaFlags schemaFlags = SchemaFlags::None);

}} // namespace Microsoft::glTF
