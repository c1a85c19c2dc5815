#include "Base64Decoder.hxx"

#include <gltfkit/GLTFException.hxx>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define GLTFKIT_BASE64_AVX2 1
#endif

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

// Decodes `groups` whole groups starting at `chars` into `target` with the tables;
// false when a character is outside the alphabet.
bool DecodeFullGroupsScalar(const char* chars, size_t groups, uint8_t* target)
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
    return (errors & InvalidBits) == 0;
}

#ifdef GLTFKIT_BASE64_AVX2

// 32 characters per step: each is classified by its two nibbles (invalid where the
// class bits of both meet), moved to its six-bit value by the offset of its range,
// and every four values are packed into three bytes. "=" becomes "A" first, so it
// counts as zero bits as in the tables.
constexpr size_t VectorWidth = 32;
constexpr size_t VectorGroups = VectorWidth / CharsPerGroup;

using Lane = int8_t[16];
alignas(16) constexpr Lane LowClasses = {0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                         0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A};
alignas(16) constexpr Lane HighClasses = {0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                          0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
// Offset from character to value by high nibble, "/" moved to a slot of its own.
alignas(16) constexpr Lane ValueOffsets = {0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int8_t Nibble = 0x0F;
// Multipliers that join two values into 12 bits, then two of those into 24.
constexpr int32_t JoinPairs = 0x01400140;
constexpr int32_t JoinHalves = 0x00011000;
// The 3 bytes of each 32-bit lane in memory order, at the front of each half.
alignas(16) constexpr Lane PackOrder = {2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1};

__attribute__((target("avx2"))) __m256i Broadcast(const Lane& lane)
{
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(lane)));
}

__attribute__((target("avx2"))) bool DecodeFullGroupsAvx2(const char* chars, size_t groups, uint8_t* target)
{
    const __m256i lowClasses = Broadcast(LowClasses);
    const __m256i highClasses = Broadcast(HighClasses);
    const __m256i offsets = Broadcast(ValueOffsets);
    const __m256i packOrder = Broadcast(PackOrder);
    const __m256i nibble = _mm256_set1_epi8(Nibble);
    __m256i invalid = _mm256_setzero_si256();
    // Each step stores 32 bytes of which 24 count; the next step overwrites the rest.
    for (; groups * BytesPerGroup >= VectorWidth; groups -= VectorGroups)
    {
        __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars));
        text = _mm256_blendv_epi8(text, _mm256_set1_epi8('A'), _mm256_cmpeq_epi8(text, _mm256_set1_epi8(Padding)));
        const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), nibble);
        const __m256i low = _mm256_and_si256(text, nibble);
        invalid = _mm256_or_si256(
            invalid, _mm256_and_si256(_mm256_shuffle_epi8(lowClasses, low), _mm256_shuffle_epi8(highClasses, high)));
        const __m256i slash = _mm256_cmpeq_epi8(text, _mm256_set1_epi8('/'));
        const __m256i values = _mm256_add_epi8(text, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(high, slash)));
        const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(JoinPairs));
        const __m256i lanes = _mm256_shuffle_epi8(_mm256_madd_epi16(pairs, _mm256_set1_epi32(JoinHalves)), packOrder);
        const __m256i packed = _mm256_permutevar8x32_epi32(lanes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), packed);
        chars += VectorWidth;
        target += VectorGroups * BytesPerGroup;
    }
    const bool rest = DecodeFullGroupsScalar(chars, groups, target);
    return _mm256_testz_si256(invalid, invalid) && rest;
}

#endif

using FullGroupsDecoder = bool (*)(const char* chars, size_t groups, uint8_t* target);

// The vector kernel where the processor has AVX2, else the tables.
FullGroupsDecoder FastestDecoder()
{
#ifdef GLTFKIT_BASE64_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
    {
        return DecodeFullGroupsAvx2;
    }
#endif
    return DecodeFullGroupsScalar;
}

// Decodes `groups` whole groups starting at `chars` into `target`.
void DecodeFullGroups(const char* chars, size_t groups, uint8_t* target)
{
    static const FullGroupsDecoder decode = FastestDecoder();
    if (!decode(chars, groups, target))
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
