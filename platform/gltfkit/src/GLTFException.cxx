/*
 * Defines the base exception, which hands its message to std::runtime_error unchanged.
 */
#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

GLTFException::GLTFException(const std::string& message) : std::runtime_error(message) { }

GLTFException::~GLTFException() = default;

}} // namespace Microsoft::glTF
