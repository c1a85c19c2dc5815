/*
 * Defines the parse exception, a GLTFException that handlers of the base also catch.
 */
#include <gltfkit/GLTFParseException.hxx>

namespace Microsoft { namespace glTF {

GLTFParseException::GLTFParseException(const std::string& message) : GLTFException(message) { }

GLTFParseException::~GLTFParseException() = default;

}} // namespace Microsoft::glTF
