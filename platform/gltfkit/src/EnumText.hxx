#pragma once

#include <gltfkit/Accessor.hxx>
#include <gltfkit/Camera.hxx>
#include <gltfkit/Material.hxx>

#include <string_view>

namespace Microsoft { namespace glTF {

// The JSON texts of the enumerations a file writes as strings.
class EnumText
{
public:
    // "SCALAR" ... "MAT4"; GLTFException for a value without text.
    static const char* Name(AccessorType type);
    // "OPAQUE", "MASK", "BLEND"; GLTFException for a value without text.
    static const char* Name(AlphaMode mode);
    // "perspective", "orthographic"; GLTFException for a value without text.
    static const char* Name(ProjectionType type);

    // False when the text names no value.
    static bool Parse(std::string_view text, AccessorType& type);
    static bool Parse(std::string_view text, AlphaMode& mode);
    static bool Parse(std::string_view text, ProjectionType& type);
};

}} // namespace Microsoft::glTF
