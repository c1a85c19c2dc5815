#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace Microsoft { namespace glTF { namespace GLBLayout {

// The binary container: a 12-byte header (magic, version, total length), then
// chunks of an 8-byte header (data length, type) and data, each padded to 4 bytes
// (JSON with spaces, binary data with zero bytes).
// The JSON chunk comes first; one binary chunk may follow.
constexpr uint32_t Magic = 0x46546C67u; // "glTF"
constexpr uint32_t Version = 2;
constexpr uint32_t ChunkTypeJson = 0x4E4F534Au; // "JSON"
constexpr uint32_t ChunkTypeBin = 0x004E4942u; // "BIN\0"
constexpr uint64_t HeaderSize = 12;
constexpr uint64_t VersionOffset = 4;
constexpr uint64_t TotalLengthOffset = 8;
constexpr uint64_t ChunkHeaderSize = 8;
constexpr uint64_t ChunkTypeOffset = 4; // within a chunk header
constexpr uint64_t JsonChunkOffset = HeaderSize;
constexpr uint64_t JsonDataOffset = JsonChunkOffset + ChunkHeaderSize;
constexpr uint64_t ChunkAlignment = 4;
constexpr char JsonPadding = ' ';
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

// The container of `json` and `binary`, laid out as GLBResourceWriter writes it:
// no binary chunk when `binary` is empty. Throws GLTFException when it would not
// fit in 32-bit lengths.
std::string Assemble(const std::string& json, const std::string& binary);

}}} // namespace Microsoft::glTF::GLBLayout
