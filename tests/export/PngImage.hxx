/*
 * Makes a small PNG without any image library, by computing the checksums and framing the chunks
 * itself. The pixel rows are wrapped into one stored zlib block, which holds at most 65535 bytes.
 * That allows a size of up to 147: 147 rows of 442 bytes make 64974.
 */
#ifndef ORBEL_TESTS_PNGIMAGE_HXX
#define ORBEL_TESTS_PNGIMAGE_HXX

#include <cstdint>
#include <string>

namespace orbel {
namespace test {

// A valid PNG of size x size opaque pixels of one colour, made in memory:
// the image data goes into one stored (uncompressed) deflate block.
inline std::string MakePng(uint32_t size, uint8_t red, uint8_t green, uint8_t blue)
{
    auto crc32 = [](const std::string& bytes) {
        uint32_t crc = 0xFFFFFFFFu;
        for (const char c : bytes) {
            // Without the cast a negative char would be sign-extended and disturb the upper 24
            // bits.
            crc ^= static_cast<unsigned char>(c);
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return crc ^ 0xFFFFFFFFu;
    };
    auto bigEndian = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        // The checksum covers type and data, while the length in front counts the data alone.
        const std::string body = type + data;
        return bigEndian(static_cast<uint32_t>(data.size())) + body + bigEndian(crc32(body));
    };

    std::string pixels;
    for (uint32_t row = 0; row < size; ++row) {
        pixels += '\0'; // no filter
        for (uint32_t column = 0; column < size; ++column) {
            pixels += {static_cast<char>(red), static_cast<char>(green), static_cast<char>(blue)};
        }
    }
    // Adler-32 over the uncompressed rows, filter bytes included, which zlib expects after the
    // block.
    uint32_t a = 1;
    uint32_t b = 0;
    for (const char c : pixels) {
        a = (a + static_cast<unsigned char>(c)) % 65521u;
        b = (b + a) % 65521u;
    }
    const auto length = static_cast<uint16_t>(pixels.size());
    // The block length is stored low byte first, followed by its complement. Size 2 gives 14
    // bytes, so 0E 00 F1 FF.
    std::string zlib = {'\x78',
                        '\x01',
                        '\x01',
                        static_cast<char>(length & 0xFF),
                        static_cast<char>(length >> 8),
                        static_cast<char>(~length & 0xFF),
                        static_cast<char>((~length >> 8) & 0xFF)};
    zlib += pixels + bigEndian((b << 16) | a);

    const std::string header = bigEndian(size) + bigEndian(size) + std::string{'\x08', '\x02', '\0', '\0', '\0'};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", "");
}

}
}

#endif
