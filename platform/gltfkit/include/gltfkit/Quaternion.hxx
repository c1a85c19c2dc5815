#pragma once

namespace Microsoft { namespace glTF {

// A rotation; the default is the identity rotation.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

inline bool operator==(const Quaternion& a, const Quaternion& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

inline bool operator!=(const Quaternion& a, const Quaternion& b)
{
    return !(a == b);
}

}} // namespace Microsoft::glTF
