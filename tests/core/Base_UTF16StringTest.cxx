/*
 * Checks Base_UTF16String as the meeting point of UTF-8, UTF-16, wide and Open CASCADE text. Input
 * is decoded to code units on construction and ToUTF8 encodes them again. Malformed input does not
 * fail but yields U+FFFD, and the tests pin how many replacements each kind of error gives.
 */
#include <Base_CoreString.hxx>
#include <Base_UTF16String.hxx>

#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace orbel;

namespace {

struct DecodeCase
{
    const char* name;
    std::string utf8;
    std::u16string units;
    // What ToUTF8 gives back.
    std::string utf8Back;
};

const std::string Replacement = "\xEF\xBF\xBD";

std::u16string Units(const Base_UTF16String& text)
{
    return std::u16string(text.Units().begin(), text.Units().end());
}

// Also checks that a zero byte follows the last character, so Data() can be used as a C string.
std::string Utf8(const Base_UTF16String& text)
{
    const Base_String utf8 = text.ToUTF8();
    EXPECT_EQ(utf8.Data()[utf8.Size()], '\0');
    return std::string(utf8.Data(), utf8.Size());
}

}

TEST(Base_UTF16StringTest, DecodesAndEncodesUtf8)
{
    // One replacement stands for a sequence that began validly and broke off, so E2 82 gives one.
    // Bytes that cannot continue what came before count singly: A0 may not follow ED, so ED A0 80
    // gives three, and 90 may not follow F4, so F4 90 80 80 gives four.
    const DecodeCase cases[] = {
        {"ascii", "model.gltf", u"model.gltf", "model.gltf"},
        {"two bytes", "fl\xC3\xBCgel", u"fl\u00FCgel", "fl\xC3\xBCgel"},
        {"three bytes", "\xE2\x82\xAC", u"\u20AC", "\xE2\x82\xAC"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"lone continuation", "a\x80z", u"a\uFFFDz", "a" + Replacement + "z"},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD", Replacement + Replacement},
        {"truncated", "\xE2\x82", u"\uFFFD", Replacement},
        {"truncated then ascii", "\xE2\x82x", u"\uFFFDx", Replacement + "x"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", Replacement + Replacement + Replacement},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD",
         Replacement + Replacement + Replacement + Replacement},
        {"invalid byte", "\xFF", u"\uFFFD", Replacement},
        {"empty", "", u"", ""},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Base_UTF16String fromStd(c.utf8);
        EXPECT_EQ(Units(fromStd), c.units);
        EXPECT_EQ(Utf8(fromStd), c.utf8Back);
        // The form without a length can be compared because none of the cases contains a zero
        // byte.
        EXPECT_EQ(Base_UTF16String(c.utf8.c_str()), fromStd);
        EXPECT_EQ(Base_UTF16String(Base_CoreString(c.utf8.data(), c.utf8.size())), fromStd);
    }
}

TEST(Base_UTF16StringTest, CStringStopsAtNulWhileStringsKeepTheirLength)
{
    // The explicit length of 5 keeps the zero byte and the two letters after it in the string.
    const std::string withNul("ab\0cd", 5);
    EXPECT_EQ(Base_UTF16String(withNul.c_str()).Length(), 2u);
    EXPECT_EQ(Base_UTF16String(withNul).Length(), 5u);
    EXPECT_TRUE(Base_UTF16String(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST(Base_UTF16StringTest, LoneSurrogatesBecomeReplacementInUtf8)
{
    // A low surrogate with no high one before it and a high one at the end each become one
    // replacement. The proper pair below joins into U+1F600, four bytes in UTF-8.
    const Base_UTF16String lowFirst(Base_UTF16String::CodeUnits(u"a\xDC00\xD800"));
    EXPECT_EQ(Utf8(lowFirst), "a" + Replacement + Replacement);
    const Base_UTF16String pair(Base_UTF16String::CodeUnits(u"\xD83D\xDE00"));
    EXPECT_EQ(Utf8(pair), "\xF0\x9F\x98\x80");
}

TEST(Base_UTF16StringTest, WideTextIsReadAsCodePoints)
{
    EXPECT_EQ(Units(Base_UTF16String(L"a\u00FC\U0001F600")), u"a\u00FC\U0001F600");
    // The first value lies above U+10FFFF and needs a wchar_t wider than 16 bits; the second is a
    // surrogate, which is no character by itself.
    const wchar_t invalid[] = {static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0xD800), 0};
    EXPECT_EQ(Units(Base_UTF16String(invalid)), u"\uFFFD\uFFFD");
}

TEST(Base_UTF16StringTest, ExtendedStringRoundTripKeepsCodeUnits)
{
    const Base_UTF16String text("fl\xC3\xBCgel \xF0\x9F\x98\x80");
    const TCollection_ExtendedString extended = text.ToExtendedString();
    // Lengths count code units, so this text has 9: seven up to the space and two for the last
    // character.
    EXPECT_EQ(extended.Length(), static_cast<int>(text.Length()));
    EXPECT_EQ(Base_UTF16String(extended), text);
    EXPECT_TRUE(Base_UTF16String(TCollection_ExtendedString()).IsEmpty());
}

TEST(Base_UTF16StringTest, ComparesConcatenatesAndGivesPaths)
{
    const Base_UTF16String folder("dir/");
    const Base_UTF16String name("Model.glb");
    EXPECT_EQ(folder + name, Base_UTF16String("dir/Model.glb"));
    EXPECT_NE(name, Base_UTF16String("model.glb"));
    EXPECT_TRUE(Base_UTF16String().IsEmpty());
    EXPECT_FALSE(name.IsEmpty());
    EXPECT_EQ(Base_UTF16String("d\xC3\xBC/x").ToPath().string(), "d\xC3\xBC/x");
}
