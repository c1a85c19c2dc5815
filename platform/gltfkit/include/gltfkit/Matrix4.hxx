#pragma once

#include <array>

namespace Microsoft { namespace glTF {

// 16 floats in column-major order, as a glTF file holds them; the default is the identity.
struct Matrix4
{
    std::array<float, 16> values
        = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
};

inline bool operator==(const Matrix4& a, const Matrix4& b)
{
    return a.values == b.values;
}

inline bool operator!=(const Matrix4& a, const Matrix4& b)
{
    return !(a == b);
}

}} // namespace Microsoft::glTF
