#pragma once

#include <gltfkit/Document.hxx>

#include <cstdint>

namespace Microsoft { namespace glTF {

// The component type whose values a C++ type holds.
template <class T>
struct ComponentTypeOf;
template <>
struct ComponentTypeOf<int8_t>
{
    static constexpr ComponentType value = ComponentType::Byte;
};
template <>
struct ComponentTypeOf<uint8_t>
{
    static constexpr ComponentType value = ComponentType::UnsignedByte;
};
template <>
struct ComponentTypeOf<int16_t>
{
    static constexpr ComponentType value = ComponentType::Short;
};
template <>
struct ComponentTypeOf<uint16_t>
{
    static constexpr ComponentType value = ComponentType::UnsignedShort;
};
template <>
struct ComponentTypeOf<uint32_t>
{
    static constexpr ComponentType value = ComponentType::UnsignedInt;
};
template <>
struct ComponentTypeOf<float>
{
    static constexpr ComponentType value = ComponentType::Float;
};

}} // namespace Microsoft::glTF
