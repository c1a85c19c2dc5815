#pragma once

#include <gltfkit/GLTFParseException.hxx>

namespace Microsoft { namespace glTF {

// A JSON text that breaks a rule of the glTF 2.0 schema. The text names the JSON
// Pointer of the offending member and the rule.
class GLTFValidationException : public GLTFParseException
{
public:
    explicit GLTFValidationException(const std::string& message);
    ~GLTFValidationException() override;
};

}} // namespace Microsoft::glTF
