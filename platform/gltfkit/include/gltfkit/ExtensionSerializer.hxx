#pragma once

#include <gltfkit/Extension.hxx>

#include <gltfkit/JsonAllocator.hxx>

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

namespace Microsoft { namespace glTF {

class Document;
class glTFProperty;

// Handlers that write registered extensions, keyed by the extension's type and the
// type of the property that owns it (MeshPrimitive, Material, TextureInfo, ...).
class ExtensionSerializer
{
public:
    using Allocator = JsonPoolAllocator;

    // Builds the JSON value of one extension object. References are written as the
    // indices their ids have in `document`; `registry` writes extensions nested in the
    // value. Throws GLTFException for what would not be valid glTF.
    using Handler = std::function<JsonValue(const Extension& extension, const Document& document,
                                            const ExtensionSerializer& registry, Allocator& allocator)>;

    template <class E, class Owner>
    void AddHandler(const std::string& name, Handler handler)
    {
        AddHandler(name, std::type_index(typeid(E)), std::type_index(typeid(Owner)), std::move(handler));
    }

    // Replaces a handler for the same extension type and owner.
    void AddHandler(const std::string& name, std::type_index extension, std::type_index owner, Handler handler);

    // The "extensions" object of `property`, whose type is `owner`: each registered
    // extension under its name through its handler, each unregistered one as the JSON
    // value its text holds. An empty object when the property has none. Throws
    // GLTFException for a registered extension without handler, a text that is not
    // JSON, or a name given twice.
    JsonValue Serialize(const glTFProperty& property, std::type_index owner, const Document& document,
                        Allocator& allocator) const;

private:
    struct Entry
    {
        std::string name;
        Handler handler;
    };

    std::map<std::pair<std::type_index, std::type_index>, Entry> m_handlers;
};

}} // namespace Microsoft::glTF
