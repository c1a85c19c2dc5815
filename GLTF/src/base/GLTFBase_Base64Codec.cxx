/*
 * Converts between bytes and Base64 text by cutting the whole groups (3 bytes, 4 characters) into
 * chunks, passing each chunk to a kernel picked at run time, and leaving the odd bytes or
 * characters at the end to scalar tail code. A vector kernel loops while a full register fits,
 * then hands its remainder to the next narrower kernel, down to the scalar loop. Decoding collects
 * invalid characters along the way and reports them once at the end, so output has already been
 * written when it returns false. Chunks use separate ranges of input and output and share only
 * that result flag.
 */
#include "GLTFBase_Base64Codec.hxx"

#include "Base_Parallel.hxx"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORBEL_BASE64_X86 1
#endif

namespace orbel {
namespace internal {

namespace {

// A character's position is its six-bit value. The scalar table is built from this string, but the
// vector kernels hold the same mapping in CharOffsets, LowClasses, HighClasses and ValueOffsets,
// so these must stay in step with it.
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';
constexpr size_t BytesPerGroup = 3;
constexpr size_t CharsPerGroup = 4;
constexpr size_t BitsPerChar = 6;
constexpr size_t BitsPerByte = 8;
constexpr uint32_t SixBits = 0x3F;
// Has the two upper bits set, which no value from 0 to 63 has, so it still shows after being or-ed
// with valid values.
constexpr uint8_t Invalid = 0xFF;

using EncodeKernel = void (*)(const unsigned char* bytes, size_t groups, char* text);
using DecodeKernel = bool (*)(const char* text, size_t groups, unsigned char* bytes);

// Six-bit value of every character; "=" decodes as zero bits.
constexpr std::array<uint8_t, 256> MakeDecodeTable()
{
    std::array<uint8_t, 256> table{};
    for (auto& entry : table) {
        entry = Invalid;
    }
    for (uint8_t i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = i;
    }
    table[static_cast<unsigned char>(Padding)] = 0;
    return table;
}

constexpr std::array<uint8_t, 256> DecodeTable = MakeDecodeTable();

uint32_t ValueOf(char c)
{
    // Where char is signed, a character above 0x7F would give a negative index without this cast.
    return DecodeTable[static_cast<unsigned char>(c)];
}

// Valid six-bit values leave the two upper bits of their union clear.
bool AllValid(uint32_t unionOfValues)
{
    return (unionOfValues & ~SixBits) == 0;
}

void EncodeGroupsScalar(const unsigned char* in, size_t groups, char* out)
{
    for (size_t g = 0; g < groups; ++g, in += BytesPerGroup) {
        // The bytes 0x4D 0x61 0x6E ("Man") form 0x4D616E, which splits into 19, 22, 5 and 46 and
        // gives "TWFu".
        const uint32_t group = (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
        *out++ = Alphabet[(group >> 18) & SixBits];
        *out++ = Alphabet[(group >> 12) & SixBits];
        *out++ = Alphabet[(group >> 6) & SixBits];
        *out++ = Alphabet[group & SixBits];
    }
}

bool DecodeGroupsScalar(const char* in, size_t groups, unsigned char* out)
{
    // Union of the values read, tested once after the loop. An invalid character therefore does
    // not stop the loop, and the bytes made from it are written too.
    uint32_t seen = 0;
    for (size_t g = 0; g < groups; ++g, in += CharsPerGroup) {
        const uint32_t a = ValueOf(in[0]);
        const uint32_t b = ValueOf(in[1]);
        const uint32_t c = ValueOf(in[2]);
        const uint32_t d = ValueOf(in[3]);
        seen |= a | b | c | d;
        const uint32_t group = (a << 18) | (b << 12) | (c << 6) | d;
        *out++ = static_cast<unsigned char>(group >> 16);
        *out++ = static_cast<unsigned char>(group >> 8);
        *out++ = static_cast<unsigned char>(group);
    }
    return AllValid(seen);
}

// The 1 or 2 bytes after the last whole group, with their "=" padding.
void EncodeTail(const unsigned char* in, size_t rest, char* out)
{
    if (rest == 0) {
        return;
    }
    // A missing second byte counts as zero bits: 0x4D alone gives 19 and 16, so "TQ==", while 0x4D
    // 0x61 gives 19, 22 and 4, so "TWE=".
    const uint32_t group = (uint32_t(in[0]) << 16) | (rest > 1 ? uint32_t(in[1]) << 8 : 0);
    out[0] = Alphabet[(group >> 18) & SixBits];
    out[1] = Alphabet[(group >> 12) & SixBits];
    out[2] = rest > 1 ? Alphabet[(group >> 6) & SixBits] : Padding;
    out[3] = Padding;
}

// The 2 or 3 characters after the last whole group; a single one makes no byte.
bool DecodeTail(const char* in, size_t rest, unsigned char* out)
{
    if (rest == 0) {
        return true;
    }
    if (rest == 1) {
        return false;
    }
    const uint32_t a = ValueOf(in[0]);
    const uint32_t b = ValueOf(in[1]);
    // With two characters c stays 0, which neither changes the byte nor upsets the validity test.
    // "TWE" gives 0x4D6100, so the bytes 0x4D and 0x61.
    const uint32_t c = rest > 2 ? ValueOf(in[2]) : 0;
    const uint32_t group = (a << 18) | (b << 12) | (c << 6);
    out[0] = static_cast<unsigned char>(group >> 16);
    if (rest > 2) {
        out[1] = static_cast<unsigned char>(group >> 8);
    }
    return AllValid(a | b | c);
}

#ifdef ORBEL_BASE64_X86

// Vector kernels: 3 bytes per 32-bit lane are spread to four six-bit indices and
// mapped to characters by a per-range offset; decoding classifies each character by
// its two nibbles, adds the offset of its range and packs four values into 3 bytes.
// "=" is replaced by "A" first, so it decodes as zero bits like in the table.
constexpr size_t Ssse3Width = 16;
constexpr size_t Avx2Width = 32;
constexpr size_t Ssse3Groups = Ssse3Width / CharsPerGroup;
constexpr size_t Avx2Groups = Avx2Width / CharsPerGroup;

// These let single functions use an instruction set that the rest of the build does not assume.
// Such a function may run only after DetectKernels has found the set.
#define ORBEL_SSSE3 __attribute__((target("ssse3")))
#define ORBEL_AVX2 __attribute__((target("avx2")))

using Lane = int8_t[16];
// Per lane of 3 bytes: the bytes 1, 0, 2, 1, so that each 16-bit half holds two indices.
alignas(16) constexpr Lane SpreadOrder = {1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10};
// Masks and multipliers that move indices a, c and b, d to bytes of their own.
constexpr int32_t IndicesAcMask = 0x0FC0FC00;
// Taking the high half of a product with 2^n shifts right by 16 - n: 0x0040 moves a down 10 bits
// in the lower 16-bit half, 0x0400 moves c down 6 bits in the upper one.
constexpr int32_t IndicesAcShift = 0x04000040;
constexpr int32_t IndicesBdMask = 0x003F03F0;
// The low half of the product shifts left instead: 0x0010 moves b up 4 bits and 0x0100 moves d up
// 8, into the bytes that a and c leave free.
constexpr int32_t IndicesBdShift = 0x01000010;
// Range of an index: 0 for 26..51, 1..12 for 52..63, 13 for 0..25; each range's
// offset from index to character.
constexpr int8_t DigitsStart = 51;
constexpr int8_t LettersEnd = 26;
constexpr int8_t CapitalsRange = 13;
alignas(16) constexpr Lane CharOffsets = {'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                          '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62,
                                          '/' - 63, 'A',      0,        0};
// A character is invalid when the class bits of its low and of its high nibble meet.
alignas(16) constexpr Lane LowClasses = {0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                         0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A};
// "-" is 0x2D, whose classes 0x1B and 0x01 share a bit, so it is rejected; "+" is 0x2B, whose
// classes 0x1A and 0x01 do not. Every low class contains 0x10, so high nibbles 0, 1 and 8 to 15
// are rejected whatever the low nibble is.
alignas(16) constexpr Lane HighClasses = {0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                          0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
// Offset from character to value by high nibble, "/" moved to a slot of its own.
alignas(16) constexpr Lane ValueOffsets = {0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int8_t Nibble = 0x0F;
// Multipliers that join two values into 12 bits, then two of those into 24.
constexpr int32_t JoinPairs = 0x01400140;
constexpr int32_t JoinHalves = 0x00011000;
// The 3 bytes of each 32-bit lane in memory order, at the front.
alignas(16) constexpr Lane PackOrder = {2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1};

// This is an aligned load, so a table passed here must be declared alignas(16).
ORBEL_SSSE3 __m128i Load(const Lane& lane)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(lane));
}

ORBEL_SSSE3 __m128i SpreadSsse3(__m128i bytes)
{
    // The bytes 0x4D 0x61 0x6E become the 16-bit halves 0x4D61 and 0x616E. Masking and multiplying
    // then yields a = 19 and c = 5 in bytes 0 and 2, b = 22 and d = 46 in bytes 1 and 3.
    const __m128i spread = _mm_shuffle_epi8(bytes, Load(SpreadOrder));
    const __m128i ac =
        _mm_mulhi_epu16(_mm_and_si128(spread, _mm_set1_epi32(IndicesAcMask)), _mm_set1_epi32(IndicesAcShift));
    const __m128i bd =
        _mm_mullo_epi16(_mm_and_si128(spread, _mm_set1_epi32(IndicesBdMask)), _mm_set1_epi32(IndicesBdShift));
    return _mm_or_si128(ac, bd);
}

ORBEL_SSSE3 __m128i ToCharsSsse3(__m128i indices)
{
    const __m128i offsets = Load(CharOffsets);
    // The saturating subtraction gives 0 for indices up to 51 and 1 to 12 above. Index 62 gets
    // range 11, whose offset '+' - 62 turns it into "+".
    __m128i range = _mm_subs_epu8(indices, _mm_set1_epi8(DigitsStart));
    // Indices below 26 also have range 0 at this point, so or-ing in 13 simply sets it and
    // separates capitals from small letters.
    range = _mm_or_si128(
        range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(LettersEnd), indices), _mm_set1_epi8(CapitalsRange)));
    return _mm_add_epi8(_mm_shuffle_epi8(offsets, range), indices);
}

ORBEL_SSSE3 void EncodeGroupsSsse3(const unsigned char* in, size_t groups, char* out)
{
    // Each step reads 16 bytes and uses 12 of them.
    for (; groups * BytesPerGroup >= Ssse3Width; groups -= Ssse3Groups) {
        // At least 6 groups remain here, since 5 would be 15 bytes and this load would pass the
        // end of the run. The scalar loop takes the last 5 or fewer.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), ToCharsSsse3(SpreadSsse3(bytes)));
        in += Ssse3Groups * BytesPerGroup;
        out += Ssse3Width;
    }
    EncodeGroupsScalar(in, groups, out);
}

ORBEL_SSSE3 __m128i ValuesSsse3(__m128i chars, __m128i& invalid)
{
    const __m128i padding = _mm_cmpeq_epi8(chars, _mm_set1_epi8(Padding));
    chars = _mm_or_si128(_mm_andnot_si128(padding, chars), _mm_and_si128(padding, _mm_set1_epi8('A')));
    const __m128i nibble = _mm_set1_epi8(Nibble);
    // The shift works on 32-bit lanes and pulls in bits of the neighbouring byte, which the mask
    // removes.
    const __m128i high = _mm_and_si128(_mm_srli_epi32(chars, 4), nibble);
    const __m128i low = _mm_and_si128(chars, nibble);
    const __m128i lowClasses = Load(LowClasses);
    const __m128i highClasses = Load(HighClasses);
    invalid =
        _mm_or_si128(invalid, _mm_and_si128(_mm_shuffle_epi8(lowClasses, low), _mm_shuffle_epi8(highClasses, high)));
    const __m128i offsets = Load(ValueOffsets);
    const __m128i slash = _mm_cmpeq_epi8(chars, _mm_set1_epi8('/'));
    // "/" and "+" share the high nibble 2 but need different offsets. The comparison yields -1 for
    // "/", which moves it to slot 1: 47 + 16 = 63, while "+" stays at slot 2: 43 + 19 = 62.
    return _mm_add_epi8(chars, _mm_shuffle_epi8(offsets, _mm_add_epi8(high, slash)));
}

// Four six-bit values per lane into 3 bytes, the lanes' bytes at the front.
ORBEL_SSSE3 __m128i PackSsse3(__m128i values)
{
    // The values 19, 22, 5, 46 join to 19 * 64 + 22 = 1238 and 5 * 64 + 46 = 366, then to 1238 *
    // 4096 + 366 = 0x4D616E. The lane is little-endian, so its bytes lie reversed until PackOrder
    // turns them round.
    const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(JoinPairs));
    const __m128i lanes = _mm_madd_epi16(pairs, _mm_set1_epi32(JoinHalves));
    return _mm_shuffle_epi8(lanes, Load(PackOrder));
}

ORBEL_SSSE3 bool NoneSetSsse3(__m128i invalid)
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(invalid, _mm_setzero_si128())) == 0xFFFF;
}

// The loop bound counts output bytes rather than characters. It keeps the 4 surplus bytes of a
// store inside this run, so they cannot reach the output of a chunk that another thread is
// decoding.
ORBEL_SSSE3 bool DecodeGroupsSsse3(const char* in, size_t groups, unsigned char* out)
{
    __m128i invalid = _mm_setzero_si128();
    // Each step writes 16 bytes of which 12 count; the next step overwrites the rest.
    for (; groups * BytesPerGroup >= Ssse3Width; groups -= Ssse3Groups) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), PackSsse3(ValuesSsse3(chars, invalid)));
        in += Ssse3Width;
        out += Ssse3Groups * BytesPerGroup;
    }
    const bool rest = DecodeGroupsScalar(in, groups, out);
    return NoneSetSsse3(invalid) && rest;
}

ORBEL_AVX2 __m256i Broadcast(const Lane& lane)
{
    // The AVX2 byte shuffle looks up each 128-bit half separately, so both halves need a copy of
    // the table.
    return _mm256_broadcastsi128_si256(Load(lane));
}

ORBEL_AVX2 __m256i SpreadAvx2(__m256i bytes)
{
    const __m256i spread = _mm256_shuffle_epi8(bytes, Broadcast(SpreadOrder));
    const __m256i ac = _mm256_mulhi_epu16(_mm256_and_si256(spread, _mm256_set1_epi32(IndicesAcMask)),
                                          _mm256_set1_epi32(IndicesAcShift));
    const __m256i bd = _mm256_mullo_epi16(_mm256_and_si256(spread, _mm256_set1_epi32(IndicesBdMask)),
                                          _mm256_set1_epi32(IndicesBdShift));
    return _mm256_or_si256(ac, bd);
}

ORBEL_AVX2 __m256i ToCharsAvx2(__m256i indices)
{
    const __m256i offsets = Broadcast(CharOffsets);
    __m256i range = _mm256_subs_epu8(indices, _mm256_set1_epi8(DigitsStart));
    range = _mm256_or_si256(
        range,
        _mm256_and_si256(_mm256_cmpgt_epi8(_mm256_set1_epi8(LettersEnd), indices), _mm256_set1_epi8(CapitalsRange)));
    return _mm256_add_epi8(_mm256_shuffle_epi8(offsets, range), indices);
}

ORBEL_AVX2 void EncodeGroupsAvx2(const unsigned char* in, size_t groups, char* out)
{
    // Each step reads 12 bytes at the start and 16 bytes at offset 12, one per lane.
    constexpr size_t Reads = Avx2Groups / 2 * BytesPerGroup + Ssse3Width;
    for (; groups * BytesPerGroup >= Reads; groups -= Avx2Groups) {
        // Because byte shuffles cannot cross the 128-bit halves, each half is loaded with its own
        // 12 bytes at the front. The two loads span 28 bytes, so at least 10 groups must remain.
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + Avx2Groups / 2 * BytesPerGroup));
        const __m256i bytes = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), ToCharsAvx2(SpreadAvx2(bytes)));
        in += Avx2Groups * BytesPerGroup;
        out += Avx2Width;
    }
    EncodeGroupsSsse3(in, groups, out);
}

ORBEL_AVX2 __m256i ValuesAvx2(__m256i chars, __m256i& invalid)
{
    const __m256i padding = _mm256_cmpeq_epi8(chars, _mm256_set1_epi8(Padding));
    // The comparison mask is all ones where the character is "=", and the blend takes "A" there.
    chars = _mm256_blendv_epi8(chars, _mm256_set1_epi8('A'), padding);
    const __m256i nibble = _mm256_set1_epi8(Nibble);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(chars, 4), nibble);
    const __m256i low = _mm256_and_si256(chars, nibble);
    const __m256i lowClasses = Broadcast(LowClasses);
    const __m256i highClasses = Broadcast(HighClasses);
    invalid = _mm256_or_si256(
        invalid, _mm256_and_si256(_mm256_shuffle_epi8(lowClasses, low), _mm256_shuffle_epi8(highClasses, high)));
    const __m256i offsets = Broadcast(ValueOffsets);
    const __m256i slash = _mm256_cmpeq_epi8(chars, _mm256_set1_epi8('/'));
    return _mm256_add_epi8(chars, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(high, slash)));
}

// Packs like PackSsse3 in each lane, then joins the two lanes' 12 bytes.
ORBEL_AVX2 __m256i PackAvx2(__m256i values)
{
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(JoinPairs));
    const __m256i lanes = _mm256_madd_epi16(pairs, _mm256_set1_epi32(JoinHalves));
    const __m256i packed = _mm256_shuffle_epi8(lanes, Broadcast(PackOrder));
    // After the shuffle, 32-bit elements 0 to 2 and 4 to 6 hold data, and 3 and 7 are zero. This
    // moves the data together into the first 24 bytes and leaves zeros behind it.
    return _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
}

ORBEL_AVX2 bool DecodeGroupsAvx2(const char* in, size_t groups, unsigned char* out)
{
    __m256i invalid = _mm256_setzero_si256();
    // Each step writes 32 bytes of which 24 count; the next step overwrites the rest.
    for (; groups * BytesPerGroup >= Avx2Width; groups -= Avx2Groups) {
        const __m256i chars = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), PackAvx2(ValuesAvx2(chars, invalid)));
        in += Avx2Width;
        out += Avx2Groups * BytesPerGroup;
    }
    const bool rest = DecodeGroupsSsse3(in, groups, out);
    return _mm256_testz_si256(invalid, invalid) && rest;
}

#endif

// The choice is not checked against the processor, so callers must pass a kernel that
// AvailableKernels lists. Without the x86 kernels, any choice ends at the scalar one.
EncodeKernel EncoderOf(GLTFBase_Base64Codec::Kernel kernel)
{
    switch (kernel) {
#ifdef ORBEL_BASE64_X86
    case GLTFBase_Base64Codec::Kernel::Avx2:
        return EncodeGroupsAvx2;
    case GLTFBase_Base64Codec::Kernel::Ssse3:
        return EncodeGroupsSsse3;
#endif
    default:
        return EncodeGroupsScalar;
    }
}

DecodeKernel DecoderOf(GLTFBase_Base64Codec::Kernel kernel)
{
    switch (kernel) {
#ifdef ORBEL_BASE64_X86
    case GLTFBase_Base64Codec::Kernel::Avx2:
        return DecodeGroupsAvx2;
    case GLTFBase_Base64Codec::Kernel::Ssse3:
        return DecodeGroupsSsse3;
#endif
    default:
        return DecodeGroupsScalar;
    }
}

std::vector<GLTFBase_Base64Codec::Kernel> DetectKernels()
{
    std::vector<GLTFBase_Base64Codec::Kernel> kernels{GLTFBase_Base64Codec::Kernel::Scalar};
#ifdef ORBEL_BASE64_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("ssse3")) {
        kernels.push_back(GLTFBase_Base64Codec::Kernel::Ssse3);
        // Nested in the SSSE3 test because the AVX2 kernels pass their remainder to the SSSE3
        // ones. The order of the pushes also matters: FastestKernel takes the last entry.
        if (__builtin_cpu_supports("avx2")) {
            kernels.push_back(GLTFBase_Base64Codec::Kernel::Avx2);
        }
    }
#endif
    return kernels;
}

// Calls code(first, count) for consecutive runs of at most chunkGroups of the
// groups, in parallel.
template <class Code>
void ForEachChunk(size_t groups, size_t chunkGroups, const Code& code)
{
    // Guards the divisions below against a chunk length of 0.
    chunkGroups = std::max<size_t>(chunkGroups, 1);
    // Rounds up without a sum that could overflow: 10 groups in chunks of 4 make 3 chunks, of 4, 4
    // and 2 groups.
    const size_t chunks = groups / chunkGroups + (groups % chunkGroups != 0 ? 1 : 0);
    Base_Parallel::For(chunks, [&](size_t chunk) {
        const size_t first = chunk * chunkGroups;
        code(first, std::min(chunkGroups, groups - first));
    });
}

}

std::vector<GLTFBase_Base64Codec::Kernel> GLTFBase_Base64Codec::AvailableKernels()
{
    // Detection runs once, on the first call; the language makes this initialization thread-safe.
    // Callers get a copy of the list.
    static const std::vector<Kernel> kernels = DetectKernels();
    return kernels;
}

GLTFBase_Base64Codec::Kernel GLTFBase_Base64Codec::FastestKernel()
{
    static const Kernel fastest = AvailableKernels().back();
    return fastest;
}

size_t GLTFBase_Base64Codec::EncodedLength(size_t count)
{
    // Rounds up to whole groups before multiplying: 0 bytes give 0 characters, 1 to 3 give 4, and
    // 4 give 8.
    return (count + BytesPerGroup - 1) / BytesPerGroup * CharsPerGroup;
}

size_t GLTFBase_Base64Codec::DecodedLength(size_t length)
{
    // Leftover characters count by the whole bytes their bits fill: 1, 2 or 3 of them add 0, 1 or
    // 2 bytes. A length of 6 gives 3 + 1 = 4.
    return length / CharsPerGroup * BytesPerGroup + (length % CharsPerGroup) * BitsPerChar / BitsPerByte;
}

void GLTFBase_Base64Codec::Encode(const char* bytes, size_t count, char* text, Kernel kernel, size_t chunkGroups)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    const size_t groups = count / BytesPerGroup;
    const EncodeKernel encode = EncoderOf(kernel);
    // Chunks hold whole groups, so padding can arise only in the tail, and a chunk's place in the
    // text follows from its first group alone.
    ForEachChunk(groups, chunkGroups,
                 [&](size_t first, size_t n) { encode(in + first * BytesPerGroup, n, text + first * CharsPerGroup); });
    EncodeTail(in + groups * BytesPerGroup, count - groups * BytesPerGroup, text + groups * CharsPerGroup);
}

bool GLTFBase_Base64Codec::Decode(const char* text, size_t length, char* bytes, Kernel kernel, size_t chunkGroups)
{
    auto* out = reinterpret_cast<unsigned char*>(bytes);
    const size_t groups = length / CharsPerGroup;
    const DecodeKernel decode = DecoderOf(kernel);
    std::atomic<bool> valid{true};
    ForEachChunk(groups, chunkGroups, [&](size_t first, size_t n) {
        if (!decode(text + first * CharsPerGroup, n, out + first * BytesPerGroup)) {
            // Tasks only ever clear the flag, so it does not matter which one does so first, and
            // relaxed order is enough.
            valid.store(false, std::memory_order_relaxed);
        }
    });
    const bool tail =
        DecodeTail(text + groups * CharsPerGroup, length - groups * CharsPerGroup, out + groups * BytesPerGroup);
    return valid.load() && tail;
}

}
}
