/*
 * Checks that GLTFBase_Base64Codec gives one answer whatever the kernel and chunk length, taking
 * the scalar table run over the whole input as the reference. Encode and Decode wrap the
 * raw-pointer calls in strings sized by the codec, and ExpectSameDecoding compares the variants on
 * one text. The tests feed it round trips, arbitrary byte values, bad characters, inner padding
 * and impossible lengths. Random input comes from fixed seeds, so a failure repeats.
 */
#include "GLTFBase_Base64Codec.hxx"
#include "GLTFBase_Helper.hxx"

#include <boost/archive/iterators/dataflow_exception.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using orbel::internal::GLTFBase_Base64Codec;
using orbel::internal::GLTFBase_Helper;
using Kernel = GLTFBase_Base64Codec::Kernel;

namespace {

// Chunk lengths in groups: one group per task, lengths that are not a multiple of
// any kernel's step, and the production length (one chunk for these inputs).
constexpr size_t ChunkGroups[] = {1, 2, 3, 5, 7, 16, GLTFBase_Base64Codec::DefaultChunkGroups};

// Every length up to 64 and the lengths around the multiples of the chunk lengths.
std::vector<size_t> Lengths()
{
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 64; ++n) {
        lengths.push_back(n);
    }
    // Two bytes either side of a whole number of groups reach each remainder: for 11 groups n runs
    // from 31 to 35, so 33 needs no padding while 31 and 34 leave one byte and 32 and 35 leave
    // two.
    for (size_t groups : {11, 16, 33, 64}) {
        for (size_t n = groups * 3 - 2; n <= groups * 3 + 2; ++n) {
            lengths.push_back(n);
        }
    }
    return lengths;
}

std::string RandomBytes(size_t count, std::mt19937& random)
{
    std::string bytes(count, '\0');
    for (auto& b : bytes) {
        b = static_cast<char>(random());
    }
    return bytes;
}

std::string Encode(const std::string& bytes, Kernel kernel, size_t chunkGroups)
{
    // For empty input &text[0] still points at the string's terminator, so the codec gets a valid
    // pointer with a length of 0.
    std::string text(GLTFBase_Base64Codec::EncodedLength(bytes.size()), '\0');
    GLTFBase_Base64Codec::Encode(bytes.data(), bytes.size(), &text[0], kernel, chunkGroups);
    return text;
}

struct Decoded
{
    bool valid;
    std::string bytes;
};

Decoded Decode(const std::string& text, Kernel kernel, size_t chunkGroups)
{
    Decoded result{false, std::string(GLTFBase_Base64Codec::DecodedLength(text.size()), '\0')};
    result.valid = GLTFBase_Base64Codec::Decode(text.data(), text.size(), &result.bytes[0], kernel, chunkGroups);
    return result;
}

// Every kernel the processor has and every chunk length decode as the scalar table
// decoding the whole text in one piece.
void ExpectSameDecoding(const std::string& text)
{
    // A chunk of size + 1 groups is longer than the text, so nothing is split, and it stays above
    // 0 for empty text.
    const Decoded reference = Decode(text, Kernel::Scalar, text.size() + 1);
    for (Kernel kernel : GLTFBase_Base64Codec::AvailableKernels()) {
        for (size_t chunk : ChunkGroups) {
            const Decoded decoded = Decode(text, kernel, chunk);
            // A failed ASSERT leaves only this helper, and the calling test goes on. The bytes are
            // compared only for valid text, so what a refused decode leaves in the buffer does not
            // matter.
            ASSERT_EQ(decoded.valid, reference.valid) << int(kernel) << " " << chunk << " " << text;
            if (reference.valid) {
                ASSERT_EQ(decoded.bytes, reference.bytes) << int(kernel) << " " << chunk << " " << text;
            }
        }
    }
}

}

TEST(GLTFBase_Base64CodecTest, TheScalarTableIsAlwaysAvailableAndTheFastestKernelIsListed)
{
    const std::vector<Kernel> kernels = GLTFBase_Base64Codec::AvailableKernels();
    ASSERT_FALSE(kernels.empty());
    // The list starts with the scalar table and ends with the fastest kernel; if it has one entry,
    // both checks look at the same one.
    EXPECT_EQ(kernels.front(), Kernel::Scalar);
    EXPECT_EQ(kernels.back(), GLTFBase_Base64Codec::FastestKernel());
}

TEST(GLTFBase_Base64CodecTest, EveryKernelAndChunkLengthEncodesAndDecodesAlike)
{
    std::mt19937 random(11);
    for (size_t n : Lengths()) {
        const std::string bytes = RandomBytes(n, random);
        const std::string reference = Encode(bytes, Kernel::Scalar, n + 1);
        ASSERT_EQ(reference, GLTFBase_Helper::EncodeBase64(bytes.data(), bytes.size()).c_str()) << n;
        for (Kernel kernel : GLTFBase_Base64Codec::AvailableKernels()) {
            for (size_t chunk : ChunkGroups) {
                ASSERT_EQ(Encode(bytes, kernel, chunk), reference) << int(kernel) << " " << chunk << " " << n;
            }
        }
        ExpectSameDecoding(reference);
        // DecodedLength sees only the text's length, not its padding. One byte and three bytes
        // both encode to 4 characters, so the buffer can be longer than n and substr cuts it back.
        ASSERT_EQ(Decode(reference, Kernel::Scalar, n + 1).bytes.substr(0, n), bytes) << n;
    }
}

TEST(GLTFBase_Base64CodecTest, EveryByteValueAtEveryPositionIsClassifiedAlike)
{
    // 48 characters: a whole step of every kernel and the scalar rest behind it.
    const std::string base = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
    // This asks for agreement only: the scalar table decides whether a value is valid. The 48
    // positions and 256 values make 12288 texts.
    for (size_t position = 0; position < base.size(); ++position) {
        for (int value = 0; value < 256; ++value) {
            std::string text = base;
            text[position] = static_cast<char>(value);
            ExpectSameDecoding(text);
        }
    }
}

TEST(GLTFBase_Base64CodecTest, AnInvalidCharacterAnywhereFailsEveryPath)
{
    std::mt19937 random(5);
    for (size_t n : Lengths()) {
        const std::string text = Encode(RandomBytes(n, random), Kernel::Scalar, n + 1);
        for (size_t position = 0; position < text.size(); ++position) {
            // '-' belongs to the URL variant of the alphabet, '\x80' is negative where char is
            // signed, and '\0' would end the text early if a path ignored the given length.
            for (char bad : {'\n', ' ', '*', '-', '\x80', '\0'}) {
                std::string broken = text;
                broken[position] = bad;
                // ExpectSameDecoding would also pass if every path accepted the text, so the
                // refusal itself is asserted first.
                ASSERT_FALSE(Decode(broken, Kernel::Scalar, broken.size() + 1).valid);
                ExpectSameDecoding(broken);
                EXPECT_THROW(GLTFBase_Helper::DecodeBase64(broken.data(), broken.size()),
                             boost::archive::iterators::dataflow_exception)
                    << n << " " << position;
            }
        }
    }
}

TEST(GLTFBase_Base64CodecTest, PaddingInsideTheTextCountsAsZeroBitsOnEveryPath)
{
    std::mt19937 random(3);
    // 96 bytes are exactly 32 groups, giving 128 characters without padding, so the '=' set below
    // is the only one.
    const std::string text = Encode(RandomBytes(96, random), Kernel::Scalar, 1000);
    for (size_t position = 0; position < text.size(); ++position) {
        std::string padded = text;
        padded[position] = '=';
        std::string zeroed = text;
        // 'A' is the character for six zero bits, the value an '=' has to decode to.
        zeroed[position] = 'A';
        ASSERT_TRUE(Decode(padded, Kernel::Scalar, 1000).valid);
        ASSERT_EQ(Decode(padded, Kernel::Scalar, 1000).bytes, Decode(zeroed, Kernel::Scalar, 1000).bytes);
        ExpectSameDecoding(padded);
    }
}

TEST(GLTFBase_Base64CodecTest, ALengthThatLeavesOneIsRefusedOnEveryPath)
{
    // Each length is a multiple of 4 plus one, such as 45 = 11 * 4 + 1. The last character brings
    // six bits, too few for a byte. 'Q' is a valid character, so only the length can cause the
    // refusal.
    for (size_t length : {1, 5, 45, 97}) {
        const std::string text(length, 'Q');
        ASSERT_FALSE(Decode(text, Kernel::Scalar, length + 1).valid);
        ExpectSameDecoding(text);
    }
}
