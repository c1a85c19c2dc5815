#include "JsonParser.hxx"

#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <vector>

#include <rapidjson/memorystream.h>

namespace Microsoft { namespace glTF {

namespace {

constexpr unsigned ParseFlags = rapidjson::kParseIterativeFlag;
constexpr unsigned ValidatingParseFlags = ParseFlags | rapidjson::kParseValidateEncodingFlag;

// Passes every event on to the DOM builder and stops the parse at the first
// container that opens past the depth limit.
class DepthLimiter
{
public:
    explicit DepthLimiter(JsonDocument& target) : m_target(target) { }

    bool TooDeep() const { return m_tooDeep; }

    bool Null() { return m_target.Null(); }
    bool Bool(bool value) { return m_target.Bool(value); }
    bool Int(int value) { return m_target.Int(value); }
    bool Uint(unsigned value) { return m_target.Uint(value); }
    bool Int64(int64_t value) { return m_target.Int64(value); }
    bool Uint64(uint64_t value) { return m_target.Uint64(value); }
    bool Double(double value) { return m_target.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy)
    {
        return m_target.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return m_target.String(text, length, copy); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return m_target.Key(text, length, copy); }
    bool StartObject() { return Open() && m_target.StartObject(); }
    bool EndObject(rapidjson::SizeType count)
    {
        --m_depth;
        return m_target.EndObject(count);
    }
    bool StartArray() { return Open() && m_target.StartArray(); }
    bool EndArray(rapidjson::SizeType count)
    {
        --m_depth;
        return m_target.EndArray(count);
    }

private:
    bool Open()
    {
        m_tooDeep = ++m_depth > JsonParser::MaxDepth;
        return !m_tooDeep;
    }

    JsonDocument& m_target;
    unsigned m_depth = 0;
    bool m_tooDeep = false;
};

// Pure ASCII text is valid UTF-8, so the parse can skip checking every character.
bool IsAscii(const char* text, size_t length)
{
    constexpr uint64_t HighBits = 0x8080808080808080u;
    uint64_t any = 0;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= length; i += sizeof(uint64_t))
    {
        uint64_t word;
        std::memcpy(&word, text + i, sizeof(word));
        any |= word;
    }
    for (; i < length; ++i)
    {
        any |= static_cast<unsigned char>(text[i]);
    }
    return (any & HighBits) == 0;
}

// Parses the stream's text of `length` bytes with the given flags.
template <unsigned Flags, class Stream>
JsonParser::Result ParseWith(Stream& stream, size_t length, JsonDocument& document)
{
    JsonParser::Result result;
    JsonDocument parsed;
    auto generate = [&](JsonDocument& target) {
        DepthLimiter limiter(target);
        JsonReader reader;
        const rapidjson::ParseResult parse = reader.Parse<Flags>(stream, limiter);
        result.code = parse.Code();
        result.offset = parse.Offset();
        result.tooDeep = limiter.TooDeep();
        // The reader takes a zero byte for the end of the text; anything after it is not white space.
        if (parse && stream.Tell() != length)
        {
            result.code = rapidjson::kParseErrorDocumentRootNotSingular;
            result.offset = stream.Tell();
        }
        return static_cast<bool>(result);
    };
    parsed.Populate(generate);
    if (result)
    {
        document.Swap(parsed);
    }
    return result;
}

std::string_view Name(const JsonValue::Member& member)
{
    return std::string_view(member.name.GetString(), member.name.GetStringLength());
}

// Length, first, middle and last character: equal names give equal keys.
uint64_t NameKey(std::string_view name)
{
    if (name.empty())
    {
        return 0;
    }
    const auto byte = [&name](size_t i) { return uint64_t(static_cast<unsigned char>(name[i])); };
    return uint64_t(name.size()) | byte(0) << 32 | byte(name.size() / 2) << 40 | byte(name.size() - 1) << 48;
}

// Whether some name occurs twice in the object. Names almost never repeat, so
// this cheap test spares the exact pass in nearly all objects.
bool HasRepeatedNames(const JsonValue& object)
{
    constexpr size_t MaxKeyed = 32;
    uint64_t keys[MaxKeyed];
    if (object.MemberCount() > MaxKeyed)
    {
        return true;
    }
    const auto members = object.MemberBegin();
    for (rapidjson::SizeType i = 0; i < object.MemberCount(); ++i)
    {
        keys[i] = NameKey(Name(members[i]));
        for (rapidjson::SizeType earlier = 0; earlier < i; ++earlier)
        {
            if (keys[earlier] == keys[i] && Name(members[earlier]) == Name(members[i]))
            {
                return true;
            }
        }
    }
    return false;
}

// Keeps the last member of each name, in the order of the text.
void KeepLastOccurrences(JsonValue& object)
{
    const rapidjson::SizeType count = object.MemberCount();
    std::vector<bool> counts(count);
    std::unordered_set<std::string_view> later;
    later.reserve(count);
    const auto members = object.MemberBegin();
    for (rapidjson::SizeType i = count; i-- > 0;)
    {
        counts[i] = later.insert(Name(members[i])).second;
    }
    auto kept = members;
    for (rapidjson::SizeType i = 0; i < count; ++i)
    {
        if (!counts[i])
        {
            continue;
        }
        if (kept != members + i)
        {
            kept->name.Swap(members[i].name);
            kept->value.Swap(members[i].value);
        }
        ++kept;
    }
    object.EraseMember(kept, object.MemberEnd());
}

} // namespace

JsonParser::Result JsonParser::Parse(const char* text, size_t length, JsonDocument& document, Encoding encoding)
{
    rapidjson::MemoryStream stream(text, length);
    return encoding == Encoding::Validate && !IsAscii(text, length)
        ? ParseWith<ValidatingParseFlags>(stream, length, document)
        : ParseWith<ParseFlags>(stream, length, document);
}

JsonParser::Result JsonParser::ParseInPlace(std::string& text, JsonDocument& document)
{
    constexpr unsigned InPlace = rapidjson::kParseInsituFlag;
    // The validating parse takes every continuation byte of a character before it
    // looks at them, also past the end of a text cut off inside one: zero bytes
    // behind the text keep those reads inside the buffer.
    constexpr size_t MaxContinuationBytes = 3;
    const size_t length = text.size();
    const bool ascii = IsAscii(text.data(), length);
    if (!ascii)
    {
        text.append(MaxContinuationBytes, '\0');
    }
    rapidjson::InsituStringStream stream(text.data());
    return ascii ? ParseWith<ParseFlags | InPlace>(stream, length, document)
                 : ParseWith<ValidatingParseFlags | InPlace>(stream, length, document);
}

void JsonParser::DropOverriddenMembers(JsonValue& root, std::string_view keptAsWritten)
{
    std::vector<JsonValue*> pending;
    const auto visit = [&pending](JsonValue& value) {
        if (value.IsObject() || value.IsArray())
        {
            pending.push_back(&value);
        }
    };
    visit(root);
    while (!pending.empty())
    {
        JsonValue& value = *pending.back();
        pending.pop_back();
        if (value.IsArray())
        {
            for (JsonValue& element : value.GetArray())
            {
                visit(element);
            }
            continue;
        }
        if (HasRepeatedNames(value))
        {
            KeepLastOccurrences(value);
        }
        for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member)
        {
            if (Name(*member) != keptAsWritten)
            {
                visit(member->value);
            }
        }
    }
}

}} // namespace Microsoft::glTF
