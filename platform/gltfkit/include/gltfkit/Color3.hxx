/*
 * An RGB colour that starts as black and compares component by component, exactly and without
 * tolerance.
 */
#pragma once

namespace Microsoft { namespace glTF {

struct Color3
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

inline bool operator==(const Color3& a, const Color3& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

inline bool operator!=(const Color3& a, const Color3& b)
{
    return !(a == b);
}

}} // namespace Microsoft::glTF
