#pragma once

#include <gltfkit/JsonAllocator.hxx>

#include <cstdint>
#include <string>

namespace Microsoft { namespace glTF {

// The JSON value of a property's extras, parsed or built member by member.
// Setting a value where one of another kind (null, false, true, object, array,
// string, number) already is throws GLTFException and changes nothing.
class ExtrasDocument
{
public:
    // Throws GLTFException "Extras JSON parse error: ..." for text that is not one JSON value.
    explicit ExtrasDocument(const char* json);

    const JsonDocument& GetDocument() const;
    JsonDocument& GetDocument();

    // Sets the root object's first member of exactly that name, adding it at the end
    // when there is none. A root that is not an object throws GLTFException.
    void SetMember(const char* name, int value);
    void SetMember(const char* name, int64_t value);
    void SetMember(const char* name, long long value);
    void SetMember(const char* name, float value);
    void SetMember(const char* name, double value);
    void SetMember(const char* name, const char* text);

    // Sets the value a JSON Pointer names, creating what is missing on the way.
    // A malformed pointer throws GLTFException.
    void SetPointerValue(const char* jsonPointer, double value);

    // Compact JSON; NaN and infinities are written as null.
    std::string Serialize() const;

private:
    void SetMemberValue(const char* name, JsonValue&& value);

    JsonDocument m_document;
};

}} // namespace Microsoft::glTF
