#pragma once

#include <gltfkit/Optional.hxx>
#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <cstdint>
#include <string>

namespace Microsoft { namespace glTF {

// Holds and writes back any value a file gives; only the standard's values have names.
enum class BufferViewTarget : uint32_t
{
    ArrayBuffer = 34962,
    ElementArrayBuffer = 34963
};

struct BufferView : glTFChildOfRootProperty
{
    std::string bufferId;
    uint64_t byteOffset = 0;
    uint64_t byteLength = 0;
    Optional<uint8_t> byteStride;
    Optional<BufferViewTarget> target;
};

}} // namespace Microsoft::glTF
