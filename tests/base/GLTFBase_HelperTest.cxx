/*
 * Pins down the base64 functions of GLTFBase_Helper with fixed tables and round trips, and checks
 * the values in GLTFBase_Constants. The local Encode and Decode turn the helper's results into
 * std::string for comparison. Malformed text must raise boost's dataflow_exception.
 */
#include "GLTFBase_Helper.hxx"
#include "GLTFBase_Constants.hxx"

#include <boost/archive/iterators/dataflow_exception.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>

using orbel::internal::GLTFBase_Constants;
using orbel::internal::GLTFBase_Helper;
using DataflowException = boost::archive::iterators::dataflow_exception;

namespace {

std::string Encode(const std::string& bytes)
{
    const auto text = GLTFBase_Helper::EncodeBase64(bytes.data(), bytes.size());
    return std::string(text.data(), text.size());
}

std::string Decode(const std::string& text)
{
    const auto bytes = GLTFBase_Helper::DecodeBase64(text.data(), text.size());
    // Pointer and size together keep zero bytes, which a plain C string would cut off; the "AAA="
    // case depends on it.
    return std::string(bytes.data(), bytes.size());
}

}

TEST(GLTFBase_HelperTest, EncodesWithPadding)
{
    // The last case reaches the two symbols of the alphabet: bits 111110 111111 1111 are 62, 63
    // and, filled up with two zero bits, 60, which gives "+/8" and one '='.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff", 2), "+/8="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Encode(bytes), text) << bytes;
    }
}

TEST(GLTFBase_HelperTest, DecodesTable)
{
    // In "Zm=v" the values 25, 38, 0 and 47 join to the bytes 66 60 2f. Trailing '=' shorten the
    // result instead: "A===" has room for 3 bytes and loses all three.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Zm8", "fo"}, // 3 characters: 2 bytes
        {"Zg", "f"}, // 2 characters: 1 byte
        {"AAA=", std::string(2, '\0')}, // trailing zero bytes stay
        {"AAAAAA==", std::string(4, '\0')},
        {"Zm=v", std::string("f\x60\x2f", 3)}, // "=" inside counts as zero bits
        {"A===", ""},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Decode(text), bytes) << text;
    }
}

TEST(GLTFBase_HelperTest, RefusesMalformedText)
{
    // The causes differ: a newline, a space, a '*', text of padding alone, and lengths that leave
    // one character over, as the 5 of "Zm9vY" do.
    const char* cases[] = {"Zm9v\nYg==", "Zm 9v", "Zm9v*A==", "====", "Zm9vY", "A", "=="};
    for (const char* text : cases) {
        EXPECT_THROW(Decode(text), DataflowException) << text;
    }
}

TEST(GLTFBase_HelperTest, RoundTripsEveryLength)
{
    std::mt19937 random(7);
    // Lengths from 0 to 299 cover each remainder by 3 a hundred times, so no padding, one '=' and
    // two '=' all occur.
    for (size_t n = 0; n < 300; ++n) {
        std::string bytes(n, '\0');
        for (auto& b : bytes) {
            b = static_cast<char>(random());
        }
        const std::string text = Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Decode(text), bytes);
    }
}

TEST(GLTFBase_ConstantsTest, Values)
{
    // The size leaves out the terminator: 5 for "data:", 24 for the media type and 8 for
    // ";base64,".
    EXPECT_EQ(GLTFBase_Constants::DataUriPrefix.size(), 37u);
    EXPECT_STREQ(GLTFBase_Constants::DataUriPrefix.c_str(), "data:application/octet-stream;base64,");
    EXPECT_EQ(GLTFBase_Constants::GltfExtension, orbel::Base_UTF16String("gltf"));
    EXPECT_EQ(GLTFBase_Constants::GlbExtension, orbel::Base_UTF16String("glb"));
    EXPECT_EQ(GLTFBase_Constants::Vec2ComponentCount, 2);
    EXPECT_EQ(GLTFBase_Constants::Vec3ComponentCount, 3);
    EXPECT_EQ(GLTFBase_Constants::Vec4ComponentCount, 4);
}
