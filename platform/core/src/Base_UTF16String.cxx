/*
 * Converts text between UTF-8, wide characters, OCCT extended strings and the UTF-16 units kept in
 * myUnits. UTF-8 input goes through Decode, which calls DecodeOne for each sequence; that asks
 * Lead for the rules of the first byte and hands the finished code point to AppendCodePoint.
 * ToUTF8 goes the other way and joins surrogate pairs before AppendUTF8 writes the bytes.
 * Malformed UTF-8 turns into U+FFFD and does not raise an error.
 */
#include "Base_UTF16String.hxx"

#include <TCollection_ExtendedString.hxx>

#include <cstring>
#include <utility>

namespace orbel {

namespace {

constexpr char16_t ReplacementCharacter = 0xFFFD;
constexpr char32_t MaxCodePoint = 0x10FFFF;
constexpr char32_t SurrogateFirst = 0xD800;
constexpr char32_t LowSurrogateFirst = 0xDC00;
constexpr char32_t SurrogateLast = 0xDFFF;
constexpr char32_t SupplementaryFirst = 0x10000;
constexpr unsigned SurrogateShift = 10;
constexpr char32_t SurrogatePayloadMask = 0x3FF;
constexpr unsigned char ContinuationMask = 0xC0;
constexpr unsigned char ContinuationTag = 0x80;
constexpr unsigned char ContinuationPayload = 0x3F;
constexpr unsigned ContinuationBits = 6;

// Continuation bytes have 10 as their top two bits, so 0x80 to 0xBF pass: 0xA9 & 0xC0 is 0x80.
bool IsContinuation(unsigned char byte)
{
    return (byte & ContinuationMask) == ContinuationTag;
}

// Sequence length for a lead byte (0 when it cannot start one), and the
// allowed range of the second byte, which rules out overlong forms,
// surrogates and values above U+10FFFF.
struct LeadInfo
{
    // Counts the lead byte too. The second-byte range has no meaning for lengths 0 and 1.
    int length;
    unsigned char lead_payload_mask;
    unsigned char second_min;
    unsigned char second_max;
};

// Bytes 0x80 to 0xC1 and 0xF5 to 0xFF match no case and get length 0. 0xC0 and 0xC1 are among them
// because they could only encode values below 0x80.
LeadInfo Lead(unsigned char byte)
{
    if (byte < 0x80) {
        return {1, 0x7F, 0, 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x1F, 0x80, 0xBF};
    }
    // With a second byte below 0xA0 the value would be under 0x800, which fits in two bytes.
    if (byte == 0xE0) {
        return {3, 0x0F, 0xA0, 0xBF};
    }
    // Must come before the general 0xE1 to 0xEF case, which also covers 0xED. ED A0 80 would be
    // 0xD800, the first surrogate.
    if (byte == 0xED) {
        return {3, 0x0F, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x0F, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x07, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x07, 0x80, 0xBF};
    }
    // F4 8F BF BF is U+10FFFF, so a larger second byte would pass the limit.
    if (byte == 0xF4) {
        return {4, 0x07, 0x80, 0x8F};
    }
    return {0, 0, 0, 0};
}

// Expects a value up to 0x10FFFF, so that the offset fits in 20 bits, ten for each surrogate.
// U+1F600 has offset 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void AppendCodePoint(Base_UTF16String::CodeUnits& units, char32_t cp)
{
    if (cp < SupplementaryFirst) {
        units.push_back(static_cast<char16_t>(cp));
        return;
    }
    const char32_t offset = cp - SupplementaryFirst;
    units.push_back(static_cast<char16_t>(SurrogateFirst + (offset >> SurrogateShift)));
    units.push_back(static_cast<char16_t>(LowSurrogateFirst + (offset & SurrogatePayloadMask)));
}

// Decodes one sequence starting at text[i] and returns the bytes consumed.
// An invalid sequence yields U+FFFD for its longest valid prefix.
size_t DecodeOne(const unsigned char* text, size_t size, size_t i, Base_UTF16String::CodeUnits& units)
{
    const LeadInfo info = Lead(text[i]);
    if (info.length == 0) {
        units.push_back(ReplacementCharacter);
        return 1;
    }
    char32_t cp = text[i] & info.lead_payload_mask;
    // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC. The size test comes before
    // each read, so a sequence cut off by the end of the text is handled as an invalid one.
    for (int k = 1; k < info.length; ++k) {
        const size_t at = i + k;
        const bool inRange = k == 1 ? (at < size && text[at] >= info.second_min && text[at] <= info.second_max)
                                    : (at < size && IsContinuation(text[at]));
        if (!inRange) {
            units.push_back(ReplacementCharacter);
            // The byte that did not fit is not consumed and is decoded next as a lead byte. E2 82
            // 41 gives U+FFFD, returns 2, and then yields the letter A.
            return k;
        }
        cp = (cp << ContinuationBits) | (text[at] & ContinuationPayload);
    }
    AppendCodePoint(units, cp);
    return info.length;
}

Base_UTF16String::CodeUnits Decode(const char* utf8, size_t size)
{
    Base_UTF16String::CodeUnits units;
    // Enough for any input, as no sequence makes more units than it has bytes; the longest, four
    // bytes, makes two.
    units.reserve(size);
    // Plain char may be signed, which would break the range comparisons for bytes from 0x80 up.
    const auto* text = reinterpret_cast<const unsigned char*>(utf8);
    for (size_t i = 0; i < size;) {
        i += DecodeOne(text, size, i, units);
    }
    return units;
}

// Expects a code point that is not a surrogate; ToUTF8 sorts those out first. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUTF8(Base_CoreString& out, char32_t cp)
{
    constexpr char32_t OneByteLimit = 0x80;
    constexpr char32_t TwoByteLimit = 0x800;
    constexpr char32_t ThreeByteLimit = 0x10000;
    constexpr unsigned char TwoByteTag = 0xC0;
    constexpr unsigned char ThreeByteTag = 0xE0;
    constexpr unsigned char FourByteTag = 0xF0;
    auto continuation = [](char32_t bits) { return static_cast<char>(ContinuationTag | (bits & ContinuationPayload)); };
    if (cp < OneByteLimit) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < TwoByteLimit) {
        out.push_back(static_cast<char>(TwoByteTag | (cp >> ContinuationBits)));
        out.push_back(continuation(cp));
    } else if (cp < ThreeByteLimit) {
        out.push_back(static_cast<char>(ThreeByteTag | (cp >> (2 * ContinuationBits))));
        out.push_back(continuation(cp >> ContinuationBits));
        out.push_back(continuation(cp));
    } else {
        out.push_back(static_cast<char>(FourByteTag | (cp >> (3 * ContinuationBits))));
        out.push_back(continuation(cp >> (2 * ContinuationBits)));
        out.push_back(continuation(cp >> ContinuationBits));
        out.push_back(continuation(cp));
    }
}

bool IsHighSurrogate(char32_t unit)
{
    return unit >= SurrogateFirst && unit < LowSurrogateFirst;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= LowSurrogateFirst && unit <= SurrogateLast;
}

}

// Null gives an empty string. Reading stops at the first zero byte, whereas the overloads that
// take a sized string keep embedded zeros.
Base_UTF16String::Base_UTF16String(const char* utf8)
    : myUnits(utf8 ? Decode(utf8, std::strlen(utf8)) : CodeUnits())
{ }

Base_UTF16String::Base_UTF16String(const std::string& utf8)
    : myUnits(Decode(utf8.data(), utf8.size()))
{ }

Base_UTF16String::Base_UTF16String(const Base_CoreString& utf8)
    : myUnits(Decode(utf8.data(), utf8.size()))
{ }

Base_UTF16String::Base_UTF16String(const TCollection_ExtendedString& text)
{
    const Standard_ExtString units = text.ToExtString();
    myUnits.assign(units, units + text.Length());
}

Base_UTF16String::Base_UTF16String(const wchar_t* wide)
{
    for (; wide && *wide; ++wide) {
        const auto cp = static_cast<char32_t>(*wide);
        // Each wide character is taken as one code point. Surrogate values and those above
        // 0x10FFFF become U+FFFD.
        const bool valid = cp <= MaxCodePoint && (cp < SurrogateFirst || cp > SurrogateLast);
        AppendCodePoint(myUnits, valid ? cp : ReplacementCharacter);
    }
}

// The units are taken unchecked, so an unpaired surrogate stays in the string until ToUTF8
// replaces it.
Base_UTF16String::Base_UTF16String(CodeUnits units) noexcept
    : myUnits(std::move(units))
{ }

Base_String Base_UTF16String::ToUTF8() const
{
    Base_CoreString out;
    out.reserve(myUnits.size());
    for (size_t i = 0; i < myUnits.size(); ++i) {
        const char32_t unit = myUnits[i];
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The increment of i inside
        // the branch keeps the low half from being read again as a lone surrogate.
        if (IsHighSurrogate(unit) && i + 1 < myUnits.size() && IsLowSurrogate(myUnits[i + 1])) {
            const char32_t low = myUnits[++i];
            AppendUTF8(out,
                       SupplementaryFirst + ((unit - SurrogateFirst) << SurrogateShift) + (low - LowSurrogateFirst));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUTF8(out, ReplacementCharacter);
        } else {
            AppendUTF8(out, unit);
        }
    }
    return Base_String(std::move(out));
}

TCollection_ExtendedString Base_UTF16String::ToExtendedString() const
{
    TCollection_ExtendedString text(static_cast<Standard_Integer>(myUnits.size()), Standard_ExtCharacter(0));
    for (size_t i = 0; i < myUnits.size(); ++i) {
        // OCCT positions start at 1.
        text.SetValue(static_cast<Standard_Integer>(i + 1), static_cast<Standard_ExtCharacter>(myUnits[i]));
    }
    return text;
}

std::filesystem::path Base_UTF16String::ToPath() const
{
    const Base_String utf8 = ToUTF8();
    return std::filesystem::path(std::string(utf8.Data(), utf8.Size()));
}

bool Base_UTF16String::IsEmpty() const noexcept
{
    return myUnits.empty();
}

// Counts UTF-16 units, not characters: U+1F600 counts as 2.
size_t Base_UTF16String::Length() const noexcept
{
    return myUnits.size();
}

const Base_UTF16String::CodeUnits& Base_UTF16String::Units() const noexcept
{
    return myUnits;
}

Base_UTF16String& Base_UTF16String::operator+=(const Base_UTF16String& other)
{
    myUnits += other.myUnits;
    return *this;
}

// Compares unit by unit without Unicode normalization, so a precomposed accented letter differs
// from a letter followed by a combining accent.
bool operator==(const Base_UTF16String& a, const Base_UTF16String& b) noexcept
{
    return a.myUnits == b.myUnits;
}

bool operator!=(const Base_UTF16String& a, const Base_UTF16String& b) noexcept
{
    return !(a == b);
}

Base_UTF16String operator+(const Base_UTF16String& a, const Base_UTF16String& b)
{
    Base_UTF16String result(a);
    result += b;
    return result;
}

}
