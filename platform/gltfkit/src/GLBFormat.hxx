#pragma once

#include <cstdint>
#include <cstring>

namespace Microsoft { namespace glTF { namespace GLBFormat {

// The binary container: a 12-byte header, then chunks of an 8-byte header and data.
constexpr uint32_t Magic = 0x46546C67u; // "glTF"
constexpr uint32_t Version = 2;
constexpr uint32_t ChunkTypeJson = 0x4E4F534Au; // "JSON"
constexpr uint32_t ChunkTypeBin = 0x004E4942u; // "BIN\0"
constexpr uint64_t HeaderSize = 12;
constexpr uint64_t ChunkHeaderSize = 8;
constexpr uint64_t ChunkAlignment = 4;
constexpr uint64_t MaxTotalLength = 0xFFFFFFFFu;

constexpr uint64_t PaddedLength(uint64_t length)
{
    return (length + ChunkAlignment - 1) / ChunkAlignment * ChunkAlignment;
}

// Numbers are little-endian; only little-endian hosts are built.
inline uint32_t ReadUInt32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

inline void WriteUInt32(uint8_t* bytes, uint32_t value)
{
    std::memcpy(bytes, &value, sizeof(value));
}

}}} // namespace Microsoft::glTF::GLBFormat
