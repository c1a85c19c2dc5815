/*
 * Builds the JSON object of a property's extensions from two sources: typed extension objects,
 * which go through registered handlers, and extensions kept as JSON text, which are parsed back.
 * Both sources add to the same object, where a name may occur once.
 */
#include <gltfkit/ExtensionSerializer.hxx>

#include "JsonText.hxx"

#include <gltfkit/GLTFException.hxx>
#include <gltfkit/glTFProperty.hxx>

namespace Microsoft { namespace glTF {

void ExtensionSerializer::AddHandler(const std::string& name, std::type_index extension, std::type_index owner,
                                     Handler handler)
{
    // The key is the extension's type and its owner; the JSON name is stored beside the handler
    // because the typed object is looked up without it.
    m_handlers.insert_or_assign(std::make_pair(extension, owner), Entry{name, std::move(handler)});
}

JsonValue ExtensionSerializer::Serialize(const glTFProperty& property, std::type_index owner, const Document& document,
                                         Allocator& allocator) const
{
    JsonValue result(rapidjson::kObjectType);
    auto add = [&](const std::string& name, JsonValue value) {
        // This key only refers to the characters of the name, which is enough for the lookup; the
        // member added below gets its own copy in the allocator and can outlive the string.
        const JsonValue key(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
        if (result.HasMember(key))
        {
            throw GLTFException("Extension " + name + " is given twice");
        }
        result.AddMember(JsonValue(name.data(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                         std::move(value), allocator);
    };
    for (const Extension* extension : property.GetExtensions())
    {
        // typeid of the dereferenced pointer yields the dynamic type, so a handler registered for
        // a base class is not found for a derived one.
        const auto found = m_handlers.find(std::make_pair(std::type_index(typeid(*extension)), owner));
        if (found == m_handlers.end())
        {
            throw GLTFException("No serializer for a registered extension of this property");
        }
        add(found->second.name, found->second.handler(*extension, document, *this, allocator));
    }
    for (const auto& [name, text] : property.extensions)
    {
        // Parsing makes the kept text a nested JSON value again; added as it is, it would be
        // written as a quoted string.
        add(name, JsonText::Read(text, allocator));
    }
    return result;
}

}} // namespace Microsoft::glTF
