#pragma once

#include <gltfkit/GLTFException.hxx>
#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft { namespace glTF {

// The value-initialised ComponentType{} and AccessorType{} name no type: they stand
// for a member that has not been set.
enum class ComponentType : uint32_t
{
    Byte = 5120,
    UnsignedByte = 5121,
    Short = 5122,
    UnsignedShort = 5123,
    UnsignedInt = 5125,
    Float = 5126
};

enum class AccessorType : uint8_t
{
    Scalar = 1,
    Vec2,
    Vec3,
    Vec4,
    Mat2,
    Mat3,
    Mat4
};

// A count of 0 means the accessor has no sparse part.
struct AccessorSparse
{
    uint64_t count = 0;
    std::string indicesBufferViewId;
    uint64_t indicesByteOffset = 0;
    ComponentType indicesComponentType{};
    std::string valuesBufferViewId;
    uint64_t valuesByteOffset = 0;
};

struct Accessor : glTFChildOfRootProperty
{
    // Components per element: 1, 2, 3, 4, 4, 9, 16. Throws GLTFException for an unknown type.
    static constexpr uint8_t GetTypeCount(AccessorType type);

    // Bytes per component: 1, 1, 2, 2, 4, 4. Throws GLTFException for an unknown type.
    static constexpr uint8_t ComponentSize(ComponentType type);

    std::string bufferViewId; // empty: the accessor reads as zeros
    uint64_t byteOffset = 0;
    ComponentType componentType{};
    bool normalized = false;
    uint64_t count = 0;
    AccessorType type{};
    std::vector<float> min; // empty when absent
    std::vector<float> max;
    AccessorSparse sparse;
};

constexpr uint8_t Accessor::GetTypeCount(AccessorType type)
{
    switch (type)
    {
    case AccessorType::Scalar: return 1;
    case AccessorType::Vec2: return 2;
    case AccessorType::Vec3: return 3;
    case AccessorType::Vec4: return 4;
    case AccessorType::Mat2: return 4;
    case AccessorType::Mat3: return 9;
    case AccessorType::Mat4: return 16;
    }
    throw GLTFException("Unknown accessor type");
}

constexpr uint8_t Accessor::ComponentSize(ComponentType type)
{
    switch (type)
    {
    case ComponentType::Byte: return 1;
    case ComponentType::UnsignedByte: return 1;
    case ComponentType::Short: return 2;
    case ComponentType::UnsignedShort: return 2;
    case ComponentType::UnsignedInt: return 4;
    case ComponentType::Float: return 4;
    }
    throw GLTFException("Unknown component type");
}

}} // namespace Microsoft::glTF
