/*
 * An RGBA colour with exact comparison over all four components.
 */
#pragma once

namespace Microsoft { namespace glTF {

struct Color4
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha also starts at 0, so a default colour is not opaque.
    float a = 0.0f;
};

inline bool operator==(const Color4& a, const Color4& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

inline bool operator!=(const Color4& a, const Color4& b)
{
    return !(a == b);
}

}} // namespace Microsoft::glTF
