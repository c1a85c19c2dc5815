/*
 * Keeps a property's extensions as owned pointers, told apart by exact dynamic type. SetExtension
 * holds one per type and refuses null, which lets the copy constructor and the lookups dereference
 * entries unchecked. Copying clones each extension, while moving hands the pointers over.
 */
#include <gltfkit/glTFProperty.hxx>

#include <gltfkit/GLTFException.hxx>

#include <algorithm>
#include <typeindex>
#include <utility>

namespace Microsoft { namespace glTF {

glTFProperty::glTFProperty() = default;

glTFProperty::glTFProperty(const glTFProperty& other) : extras(other.extras), extensions(other.extensions)
{
    m_registered.reserve(other.m_registered.size());
    for (const auto& extension : other.m_registered)
    {
        m_registered.push_back(extension->Clone());
    }
}

glTFProperty::glTFProperty(glTFProperty&& other) noexcept = default;

glTFProperty& glTFProperty::operator=(const glTFProperty& other)
{
    if (this != &other)
    {
        // The copy is complete before anything is moved in, so if a Clone throws, this object
        // keeps its old state.
        glTFProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}

glTFProperty& glTFProperty::operator=(glTFProperty&& other) noexcept = default;

glTFProperty::~glTFProperty() = default;

void glTFProperty::SetExtension(std::unique_ptr<Extension> extension)
{
    if (!extension)
    {
        throw GLTFException("Cannot set a null extension");
    }
    // typeid on a reference gives the type of the object behind it; on the unique_ptr it would
    // give the pointer's own type, the same for all.
    const Extension& added = *extension;
    const std::type_index type(typeid(added));
    for (auto& held : m_registered)
    {
        const Extension& current = *held;
        if (std::type_index(typeid(current)) == type)
        {
            // The new extension takes the old one's place in the order. The old one is destroyed,
            // so pointers handed out for it dangle.
            held = std::move(extension);
            return;
        }
    }
    m_registered.push_back(std::move(extension));
}

std::vector<const Extension*> glTFProperty::GetExtensions() const
{
    // The pointers are borrowed: they hold only while the property keeps those extensions.
    std::vector<const Extension*> result;
    result.reserve(m_registered.size());
    for (const auto& extension : m_registered)
    {
        result.push_back(extension.get());
    }
    return result;
}

const Extension* glTFProperty::FindExtension(const std::type_info& type) const
{
    for (const auto& extension : m_registered)
    {
        const Extension& held = *extension;
        if (typeid(held) == type)
        {
            return extension.get();
        }
    }
    return nullptr;
}

const Extension& glTFProperty::RequireExtension(const std::type_info& type) const
{
    const Extension* extension = FindExtension(type);
    if (!extension)
    {
        throw GLTFException("The property has no extension of the requested type");
    }
    return *extension;
}

void glTFProperty::EraseExtension(const std::type_info& type)
{
    // remove_if moves the kept pointers forward in their order; with no match the erased range is
    // empty and nothing changes.
    m_registered.erase(std::remove_if(m_registered.begin(), m_registered.end(),
                                      [&type](const std::unique_ptr<Extension>& extension) {
                                          const Extension& held = *extension;
                                          return typeid(held) == type;
                                      }),
                       m_registered.end());
}

}} // namespace Microsoft::glTF
