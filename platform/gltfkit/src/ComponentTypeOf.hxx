/*
 * Maps C++ number types to ComponentType values at compile time; each specialization inherits its
 * `value` from std::integral_constant. The primary template has no definition, so asking for a
 * type that is not listed, such as double, fails to compile instead of yielding a wrong component
 * type.
 */
#pragma once

#include <gltfkit/Document.hxx>

#include <cstdint>
#include <type_traits>

namespace Microsoft { namespace glTF {

// The component type whose values a C++ type holds.
template <class T>
struct ComponentTypeOf;

template <ComponentType Type>
using ComponentTypeIs = std::integral_constant<ComponentType, Type>;

template <>
struct ComponentTypeOf<int8_t> : ComponentTypeIs<ComponentType::Byte>
{ };
template <>
struct ComponentTypeOf<uint8_t> : ComponentTypeIs<ComponentType::UnsignedByte>
{ };
template <>
struct ComponentTypeOf<int16_t> : ComponentTypeIs<ComponentType::Short>
{ };
template <>
struct ComponentTypeOf<uint16_t> : ComponentTypeIs<ComponentType::UnsignedShort>
{ };
template <>
struct ComponentTypeOf<uint32_t> : ComponentTypeIs<ComponentType::UnsignedInt>
{ };
template <>
struct ComponentTypeOf<float> : ComponentTypeIs<ComponentType::Float>
{ };

}} // namespace Microsoft::glTF
