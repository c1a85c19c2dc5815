/*
 * Holds the extras of a property as an editable JSON document: the constructor parses the text,
 * setters change members or pointer targets, and Serialize writes the result. The setters go
 * through Assign, which keeps an existing value's kind, and new strings and members are allocated
 * from the document's own allocator.
 */
#include <gltfkit/ExtrasDocument.hxx>

#include "JsonParser.hxx"

#include <gltfkit/GLTFException.hxx>

#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>

namespace Microsoft { namespace glTF {

namespace {

constexpr const char* ParseErrorPrefix = "Extras JSON parse error: ";
constexpr const char* IncompatibleKind = "Extras JSON value has already been assigned an incompatible type";

// A pointer may create array elements up to this index; a larger one would make the
// creating lookup fill millions of nulls.
constexpr rapidjson::SizeType MaxCreatedIndex = 1u << 20;

// Passes every event on to the writer, with NaN and infinities as null.
class FiniteWriter
{
public:
    explicit FiniteWriter(JsonWriter& writer) : m_writer(writer) { }

    bool Null() { return m_writer.Null(); }
    bool Bool(bool value) { return m_writer.Bool(value); }
    bool Int(int value) { return m_writer.Int(value); }
    bool Uint(unsigned value) { return m_writer.Uint(value); }
    bool Int64(int64_t value) { return m_writer.Int64(value); }
    bool Uint64(uint64_t value) { return m_writer.Uint64(value); }
    // A RapidJSON writer with default flags returns false for NaN and infinities, which would end
    // the whole write; a null keeps the rest of the document.
    bool Double(double value) { return std::isfinite(value) ? m_writer.Double(value) : m_writer.Null(); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy)
    {
        return m_writer.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return m_writer.String(text, length, copy); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return m_writer.Key(text, length, copy); }
    bool StartObject() { return m_writer.StartObject(); }
    bool EndObject(rapidjson::SizeType count) { return m_writer.EndObject(count); }
    bool StartArray() { return m_writer.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return m_writer.EndArray(count); }

private:
    JsonWriter& m_writer;
};

// Called before a pointer is used, since strlen and the RapidJSON string constructors read through
// it. The second argument names the culprit in the message.
void RequireText(const char* text, const char* what)
{
    if (!text)
    {
        throw GLTFException(std::string("Extras ") + what + " must not be null");
    }
}

// The kind rule: a non-null value is only replaced by one of its own kind.
void Assign(JsonValue& target, JsonValue&& value)
{
    // All JSON numbers share one type, so 1 may become 2.5, while a number cannot replace a
    // string. A null accepts any kind.
    if (!target.IsNull() && target.GetType() != value.GetType())
    {
        throw GLTFException(IncompatibleKind);
    }
    target = std::move(value);
}

} // namespace

ExtrasDocument::ExtrasDocument(const char* json)
{
    RequireText(json, "JSON text");
    const JsonParser::Result parsed
        = JsonParser::Parse(json, std::strlen(json), m_document, JsonParser::Encoding::AsIs);
    // Depth has a message of its own, so it is tested before the general failure, whose text comes
    // from the RapidJSON error code.
    if (parsed.tooDeep)
    {
        throw GLTFException(std::string(ParseErrorPrefix) + "nested deeper than " + std::to_string(JsonParser::MaxDepth)
                            + " levels");
    }
    if (!parsed)
    {
        throw GLTFException(std::string(ParseErrorPrefix) + rapidjson::GetParseError_En(parsed.code));
    }
}

const JsonDocument& ExtrasDocument::GetDocument() const
{
    return m_document;
}

JsonDocument& ExtrasDocument::GetDocument()
{
    return m_document;
}

void ExtrasDocument::SetMember(const char* name, int value)
{
    SetMember(name, static_cast<int64_t>(value));
}

void ExtrasDocument::SetMember(const char* name, int64_t value)
{
    SetMemberValue(name, JsonValue(value));
}

// Needed where int64_t is a different type from long long: without it such an argument would
// convert equally well to several overloads and the call would be ambiguous.
void ExtrasDocument::SetMember(const char* name, long long value)
{
    SetMember(name, static_cast<int64_t>(value));
}

void ExtrasDocument::SetMember(const char* name, float value)
{
    // Widening is exact but shows the float's real value: 0.1f is written as about
    // 0.100000001490116, not 0.1.
    SetMember(name, static_cast<double>(value));
}

void ExtrasDocument::SetMember(const char* name, double value)
{
    SetMemberValue(name, JsonValue(value));
}

void ExtrasDocument::SetMember(const char* name, const char* text)
{
    RequireText(text, "text");
    // The allocator argument makes the value copy the text, so the caller's buffer need not
    // outlive the call.
    SetMemberValue(name, JsonValue(text, m_document.GetAllocator()));
}

void ExtrasDocument::SetPointerValue(const char* jsonPointer, double value)
{
    RequireText(jsonPointer, "JSON pointer");
    const JsonPointer pointer(jsonPointer);
    // An invalid pointer must be stopped here, because RapidJSON asserts validity when it resolves
    // one.
    if (!pointer.IsValid())
    {
        throw GLTFException(std::string("Malformed extras JSON pointer: ") + jsonPointer);
    }
    // Runs before Create, so a refused pointer leaves the document unchanged. Index 1048576 passes
    // and 1048577 throws. Tokens that are not array indexes carry kPointerInvalidIndex and are
    // skipped. The test sees only the token, so an all-digit member name is held to the same
    // limit.
    for (size_t i = 0; i < pointer.GetTokenCount(); ++i)
    {
        const rapidjson::SizeType index = pointer.GetTokens()[i].index;
        if (index != rapidjson::kPointerInvalidIndex && index > MaxCreatedIndex)
        {
            throw GLTFException(std::string("Extras JSON pointer index too large: ") + jsonPointer);
        }
    }
    // Create adds a missing target as null, which Assign lets become a number; an existing target
    // must already be null or a number.
    Assign(pointer.Create(m_document, m_document.GetAllocator()), JsonValue(value));
}

std::string ExtrasDocument::Serialize() const
{
    JsonStringBuffer buffer;
    JsonWriter writer(buffer);
    FiniteWriter finite(writer);
    // Accept replays the document as events into the filter and returns false as soon as one of
    // them is refused.
    if (!m_document.Accept(finite))
    {
        throw GLTFException("Extras JSON could not be written");
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

void ExtrasDocument::SetMemberValue(const char* name, JsonValue&& value)
{
    RequireText(name, "member name");
    // FindMember and AddMember require an object, so any other root, null included, is refused
    // first.
    if (!m_document.IsObject())
    {
        throw GLTFException("Extras JSON root is not an object");
    }
    const auto found = m_document.FindMember(name);
    // An existing member is changed in place and keeps its position; a new one is appended at the
    // end, with its name copied into the document.
    if (found != m_document.MemberEnd())
    {
        Assign(found->value, std::move(value));
        return;
    }
    m_document.AddMember(JsonValue(name, m_document.GetAllocator()), std::move(value), m_document.GetAllocator());
}

}} // namespace Microsoft::glTF
