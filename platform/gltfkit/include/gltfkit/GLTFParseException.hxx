#pragma once

#include <gltfkit/GLTFException.hxx>

namespace Microsoft { namespace glTF {

// Text that is not a glTF document: JSON syntax, nesting depth, GLB container.
class GLTFParseException : public GLTFException
{
public:
    explicit GLTFParseException(const std::string& message);
    ~GLTFParseException() override;
};

}} // namespace Microsoft::glTF
