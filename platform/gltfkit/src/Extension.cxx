/*
 * Defines the destructor of the extension base with default behaviour.
 */
#include <gltfkit/Extension.hxx>

namespace Microsoft { namespace glTF {

Extension::~Extension() = default;

}} // namespace Microsoft::glTF
