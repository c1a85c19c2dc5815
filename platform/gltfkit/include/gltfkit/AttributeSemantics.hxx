#pragma once

namespace Microsoft { namespace glTF { namespace AttributeSemantics {

// The names a mesh primitive gives its vertex attributes.
constexpr const char* Position = "POSITION";
constexpr const char* Normal = "NORMAL";
constexpr const char* TexCoord0 = "TEXCOORD_0";
constexpr const char* Color0 = "COLOR_0";

}}} // namespace Microsoft::glTF::AttributeSemantics
