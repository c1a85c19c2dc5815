#pragma once

#include <gltfkit/Document.hxx>
#include <gltfkit/ExtensionSerializer.hxx>

#include <string>

namespace Microsoft { namespace glTF {

enum class SerializeFlags
{
    None = 0, // compact
    Pretty // indented by four blanks per level
};

// The document as glTF 2.0 JSON: references written as indices, members at their
// defaults left out. Throws GLTFException for a reference that names nothing or a
// number that is not finite, and GLTFValidationException for a document that
// would not be valid glTF; nothing is returned then.
std::string Serialize(const Document& document, const ExtensionSerializer& extensions,
                      SerializeFlags flags = SerializeFlags::None);

}} // namespace Microsoft::glTF
