#pragma once

#include <gltfkit/Extension.hxx>

#include <gltfkit/JsonAllocator.hxx>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Microsoft { namespace glTF {

// Handlers that read extensions, keyed by extension name and the type of the
// property that owns the extension (MeshPrimitive, Material, TextureInfo, ...).
class ExtensionDeserializer
{
public:
    // Checks an extension's JSON value against the extension's schema and builds the
    // object; throws GLTFValidationException naming `path` (the JSON Pointer of the
    // value) when it breaks a rule. `registry` reads extensions nested in the value.
    using Handler = std::function<std::unique_ptr<Extension>(const JsonValue& value, const std::string& path,
                                                             const ExtensionDeserializer& registry)>;

    template <class Owner>
    void AddHandler(const std::string& name, Handler handler)
    {
        AddHandler(name, std::type_index(typeid(Owner)), std::move(handler));
    }

    // Replaces a handler of the same name and owner.
    void AddHandler(const std::string& name, std::type_index owner, Handler handler);

    // Null when there is no handler for the name on that owner.
    const Handler* Find(const std::string& name, std::type_index owner) const;

private:
    std::map<std::pair<std::string, std::type_index>, Handler> m_handlers;
};

}} // namespace Microsoft::glTF
