#include "Base64Decoder.hxx"

#include <gltfkit/GLTFException.hxx>

#include <algorithm>
#include <array>
#include <cstring>

namespace Microsoft { namespace glTF {

namespace {

constexpr size_t CharsPerGroup = 4;
constexpr size_t BytesPerGroup = 3;
constexpr uint64_t BitsPerChar = 6;
constexpr char Padding = '=';
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Set in a decoded group when one of its characters is outside the alphabet.
constexpr uint32_t InvalidBits = 0xFF000000u;

// One table per character position. Each entry holds the character's bits already
// placed where they land in the group's three bytes, in memory order, so a group
// decodes with four lookups and three ORs into a little-endian word.
using GroupTable = std::array<std::array<uint32_t, 256>, CharsPerGroup>;

constexpr uint32_t PlaceBits(size_t position, uint32_t value)
{
    switch (position)
    {
    case 0: return value << 2;
    case 1: return (value >> 4) | ((value & 0xFu) << 12);
    case 2: return ((value >> 2) << 8) | ((value & 0x3u) << 22);
    default: return value << 16;
    }
}

constexpr GroupTable MakeGroupTable()
{
    GroupTable table{};
    for (size_t position = 0; position < CharsPerGroup; ++position)
    {
        for (auto& entry : table[position])
        {
            entry = InvalidBits;
        }
        for (uint32_t value = 0; value < 64; ++value)
        {
            table[position][static_cast<unsigned char>(Alphabet[value])] = PlaceBits(position, value);
        }
        table[position][static_cast<unsigned char>(Padding)] = 0;
    }
    return table;
}

constexpr GroupTable Table = MakeGroupTable();

// The group's three bytes in memory order in the low 24 bits; InvalidBits set for
// a character outside the alphabet.
uint32_t DecodeFullGroup(const char* chars)
{
    return Table[0][static_cast<unsigned char>(chars[0])] | Table[1][static_cast<unsigned char>(chars[1])]
        | Table[2][static_cast<unsigned char>(chars[2])] | Table[3][static_cast<unsigned char>(chars[3])];
}

[[noreturn]] void ThrowInvalidCharacter()
{
    throw GLTFException("Invalid base64 character in data uri");
}

// Decodes group `group` into three bytes; a group cut short at the end of the
// text reads its missing characters as zero bits.
void DecodeGroup(std::string_view text, uint64_t group, uint8_t* bytes)
{
    const size_t begin = static_cast<size_t>(group * CharsPerGroup);
    const size_t available = std::min(CharsPerGroup, text.size() - begin);
    uint32_t bits = 0;
    for (size_t position = 0; position < available; ++position)
    {
        bits |= Table[position][static_cast<unsigned char>(text[begin + position])];
    }
    if (bits & InvalidBits)
    {
        ThrowInvalidCharacter();
    }
    std::memcpy(bytes, &bits, BytesPerGroup);
}

// Decodes `groups` whole groups starting at `chars` into `target`.
void DecodeFullGroups(const char* chars, size_t groups, uint8_t* target)
{
    uint32_t errors = 0;
    // Every group but the last may store four bytes: the fourth is overwritten next.
    for (size_t group = 1; group < groups; ++group)
    {
        const uint32_t bits = DecodeFullGroup(chars);
        errors |= bits;
        std::memcpy(target, &bits, sizeof(bits));
        chars += CharsPerGroup;
        target += BytesPerGroup;
    }
    if (groups > 0)
    {
        const uint32_t bits = DecodeFullGroup(chars);
        errors |= bits;
        std::memcpy(target, &bits, BytesPerGroup);
    }
    if (errors & InvalidBits)
    {
        ThrowInvalidCharacter();
    }
}

} // namespace

uint64_t Base64Decoder::DecodedSize(std::string_view text)
{
    const uint64_t length = text.size();
    const uint64_t rest = length % CharsPerGroup;
    if (rest == 1)
    {
        return 0;
    }
    const uint64_t bytes = length / CharsPerGroup * BytesPerGroup + rest * BitsPerChar / 8;
    uint64_t padding = 0;
    while (padding < length && text[length - 1 - padding] == Padding)
    {
        ++padding;
    }
    return padding > bytes ? 0 : bytes - padding;
}

void Base64Decoder::DecodeRange(std::string_view text, uint64_t offset, size_t length, uint8_t* target)
{
    const uint64_t size = DecodedSize(text);
    if (offset > size || length > size - offset)
    {
        throw GLTFException("Data uri range is outside its decoded bytes");
    }
    if (length == 0)
    {
        return;
    }
    uint64_t group = offset / BytesPerGroup;
    const size_t skip = static_cast<size_t>(offset % BytesPerGroup);
    uint8_t bytes[BytesPerGroup];
    if (skip != 0)
    {
        DecodeGroup(text, group, bytes);
        const size_t taken = std::min(BytesPerGroup - skip, length);
        std::memcpy(target, bytes + skip, taken);
        target += taken;
        length -= taken;
        ++group;
    }
    const size_t fullGroups = length / BytesPerGroup;
    DecodeFullGroups(text.data() + group * CharsPerGroup, fullGroups, target);
    target += fullGroups * BytesPerGroup;
    length -= fullGroups * BytesPerGroup;
    group += fullGroups;
    if (length != 0)
    {
        DecodeGroup(text, group, bytes);
        std::memcpy(target, bytes, length);
    }
}

}} // namespace Microsoft::glTF
