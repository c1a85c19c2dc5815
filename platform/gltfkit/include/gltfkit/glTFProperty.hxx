#pragma once

#include <gltfkit/Extension.hxx>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Microsoft { namespace glTF {

// What every glTF object may carry: extras and extensions. Copying a property
// deep-copies its registered extensions.
class glTFProperty
{
public:
    glTFProperty();
    glTFProperty(const glTFProperty& other);
    glTFProperty(glTFProperty&& other) noexcept;
    glTFProperty& operator=(const glTFProperty& other);
    glTFProperty& operator=(glTFProperty&& other) noexcept;
    ~glTFProperty();

    template <class E>
    bool HasExtension() const
    {
        return FindExtension(typeid(E)) != nullptr;
    }

    // Throws GLTFException when the property holds no extension of type E.
    template <class E>
    const E& GetExtension() const
    {
        return static_cast<const E&>(RequireExtension(typeid(E)));
    }

    // Registered under its dynamic type; replaces one of that type. Null throws GLTFException.
    void SetExtension(std::unique_ptr<Extension> extension);

    template <class E>
    void RemoveExtension()
    {
        EraseExtension(typeid(E));
    }

    // The registered extensions, in the order they were first set.
    std::vector<const Extension*> GetExtensions() const;

    // The compact JSON text of the extras value; empty when there is none.
    std::string extras;

    // Extensions without a registered type: name -> compact JSON text of the value.
    std::map<std::string, std::string> extensions;

private:
    const Extension* FindExtension(const std::type_info& type) const;
    const Extension& RequireExtension(const std::type_info& type) const;
    void EraseExtension(const std::type_info& type);

    std::vector<std::unique_ptr<Extension>> m_registered;
};

}} // namespace Microsoft::glTF
