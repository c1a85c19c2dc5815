#pragma once

namespace Microsoft { namespace glTF {

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

inline bool operator==(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline bool operator!=(const Vector3& a, const Vector3& b)
{
    return !(a == b);
}

}} // namespace Microsoft::glTF
