#include "GLTFBase_Helper.hxx"

#include <boost/archive/iterators/dataflow_exception.hpp>

#include <array>
#include <cstdint>

namespace orbel {
namespace internal {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';
constexpr size_t BytesPerGroup = 3;
constexpr size_t CharsPerGroup = 4;
constexpr size_t BitsPerChar = 6;
constexpr size_t BitsPerByte = 8;
constexpr uint8_t Invalid = 0xFF;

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

[[noreturn]] void ThrowInvalid()
{
    using boost::archive::iterators::dataflow_exception;
    throw dataflow_exception(dataflow_exception::invalid_base64_character);
}

uint32_t SixBits(char c)
{
    const uint8_t value = DecodeTable[static_cast<unsigned char>(c)];
    if (value == Invalid) {
        ThrowInvalid();
    }
    return value;
}

size_t TrailingPadding(const char* text, size_t length)
{
    size_t count = 0;
    while (count < length && text[length - 1 - count] == Padding) {
        ++count;
    }
    return count;
}

}

size_t GLTFBase_Helper::EncodedLength(size_t count)
{
    return (count + BytesPerGroup - 1) / BytesPerGroup * CharsPerGroup;
}

GLTFBase_ByteString GLTFBase_Helper::EncodeBase64(const char* bytes, size_t count)
{
    GLTFBase_ByteString text(EncodedLength(count), Padding);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    char* out = &text[0];
    size_t i = 0;
    for (; i + BytesPerGroup <= count; i += BytesPerGroup) {
        const uint32_t group = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        *out++ = Alphabet[(group >> 18) & 0x3F];
        *out++ = Alphabet[(group >> 12) & 0x3F];
        *out++ = Alphabet[(group >> 6) & 0x3F];
        *out++ = Alphabet[group & 0x3F];
    }
    const size_t rest = count - i;
    if (rest > 0) {
        const uint32_t group = (uint32_t(in[i]) << 16) | (rest > 1 ? uint32_t(in[i + 1]) << 8 : 0);
        *out++ = Alphabet[(group >> 18) & 0x3F];
        *out++ = Alphabet[(group >> 12) & 0x3F];
        if (rest > 1) {
            *out++ = Alphabet[(group >> 6) & 0x3F];
        }
    }
    return text;
}

GLTFBase_ByteString GLTFBase_Helper::DecodeBase64(const char* text, size_t length)
{
    if (length % CharsPerGroup == 1) {
        ThrowInvalid();
    }
    const size_t decoded =
        length / CharsPerGroup * BytesPerGroup + (length % CharsPerGroup) * BitsPerChar / BitsPerByte;
    const size_t padding = TrailingPadding(text, length);
    if (padding > decoded) {
        ThrowInvalid();
    }
    GLTFBase_ByteString bytes(decoded, '\0');
    char* out = &bytes[0];
    size_t i = 0;
    for (; i + CharsPerGroup <= length; i += CharsPerGroup) {
        const uint32_t group = (SixBits(text[i]) << 18) | (SixBits(text[i + 1]) << 12) | (SixBits(text[i + 2]) << 6) |
            SixBits(text[i + 3]);
        *out++ = static_cast<char>(group >> 16);
        *out++ = static_cast<char>(group >> 8);
        *out++ = static_cast<char>(group);
    }
    const size_t rest = length - i;
    if (rest > 0) {
        uint32_t group = (SixBits(text[i]) << 18) | (SixBits(text[i + 1]) << 12);
        if (rest > 2) {
            group |= SixBits(text[i + 2]) << 6;
        }
        *out++ = static_cast<char>(group >> 16);
        if (rest > 2) {
            *out++ = static_cast<char>(group >> 8);
        }
    }
    bytes.resize(decoded - padding);
    return bytes;
}

}
}
