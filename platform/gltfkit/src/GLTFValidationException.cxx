/*
 * Defines the validation exception, which handlers of GLTFParseException and GLTFException also
 * catch.
 */
#include <gltfkit/GLTFValidationException.hxx>

namespace Microsoft { namespace glTF {

GLTFValidationException::GLTFValidationException(const std::string& message) : GLTFParseException(message) { }

GLTFValidationException::~GLTFValidationException() = default;

}} // namespace Microsoft::glTF
