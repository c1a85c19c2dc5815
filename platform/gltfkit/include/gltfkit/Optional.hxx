#pragma once

#include <gltfkit/GLTFException.hxx>

#include <optional>
#include <utility>

namespace Microsoft { namespace glTF {

// Empty by default, or holding a value.
template <class T>
class Optional
{
public:
    Optional() = default;
    Optional(const T& value) : m_value(value) { }
    Optional(T&& value) : m_value(std::move(value)) { }

    bool HasValue() const { return m_value.has_value(); }

    // Throws GLTFException when empty.
    const T& Get() const
    {
        if (!m_value)
        {
            throw GLTFException("Optional value is not set");
        }
        return *m_value;
    }

    T& Get() { return const_cast<T&>(static_cast<const Optional&>(*this).Get()); }

    void Reset() { m_value.reset(); }

private:
    std::optional<T> m_value;
};

}} // namespace Microsoft::glTF
