#pragma once

namespace Microsoft { namespace glTF {

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;
};

inline bool operator==(const Vector2& a, const Vector2& b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool operator!=(const Vector2& a, const Vector2& b)
{
    return !(a == b);
}

}} // namespace Microsoft::glTF
