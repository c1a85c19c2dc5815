/*
 * Parses the extras text of a node and turns the top-level members of its JSON object into table
 * entries. Convert skips empty text and non-object roots, then AddMember picks the property type
 * from the JSON type.
 */
#include "GLTFModelG_PropertyTableConverter.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

namespace {

// Doubles within this bound become float properties; it is the double nearest to
// the decimal 3.4028234e38, not the largest float.
constexpr double FloatPropertyBound = 3.4028234e38;

std::string JsonValueToText(const Microsoft::glTF::JsonValue& value)
{
    Microsoft::glTF::JsonStringBuffer buffer;
    Microsoft::glTF::JsonWriter writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void AddMember(const Base_UTF16String& name, const Microsoft::glTF::JsonValue& value, ModelData_PropertyTable& table)
{
    if (value.IsString()) {
        table.Add(name, Base_UTF16String(value.GetString()));
    } else if (value.IsObject() || value.IsArray()) {
        // Nested values are not split up: {"a":{"b":1}} gives one property a with the text
        // {"b":1}.
        table.Add(name, Base_UTF16String(JsonValueToText(value).c_str()));
    } else if (value.IsBool()) {
        table.Add(name, value.GetBool() ? 1 : 0);
    } else if (value.IsDouble()) {
        const double number = value.GetDouble();
        // 1e39 stays a double, as converting a value beyond float's range is undefined.
        if (number >= -FloatPropertyBound && number <= FloatPropertyBound) {
            table.Add(name, static_cast<float>(number));
        } else {
            table.Add(name, number);
        }
    } else if (value.IsInt()) {
        // The narrowest type is tested first, since 5 also passes the wider tests; 3000000000
        // fails IsInt and is stored as long long. A JSON null matches no branch and adds nothing.
        table.Add(name, value.GetInt());
    } else if (value.IsInt64()) {
        table.Add(name, static_cast<long long>(value.GetInt64()));
    } else if (value.IsUint64()) {
        table.Add(name, static_cast<long long>(value.GetUint64()));
    }
}

}

void GLTFModelG_PropertyTableConverter::Convert(const std::string& extras, ModelData_PropertyTable& table)
{
    if (extras.empty()) {
        return;
    }
    const Microsoft::glTF::ExtrasDocument document(extras.c_str());
    const Microsoft::glTF::JsonValue& root = document.GetDocument();
    if (!root.IsObject()) {
        return;
    }
    for (const auto& member : root.GetObject()) {
        AddMember(Base_UTF16String(member.name.GetString()), member.value, table);
    }
}

}
}
