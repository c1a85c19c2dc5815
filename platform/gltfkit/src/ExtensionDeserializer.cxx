/*
 * Keeps the handlers that read extensions, keyed by extension name together with the type of the
 * owning property, so one name can have a different handler for each owner.
 */
#include <gltfkit/ExtensionDeserializer.hxx>

namespace Microsoft { namespace glTF {

void ExtensionDeserializer::AddHandler(const std::string& name, std::type_index owner, Handler handler)
{
    // Registering the same pair again replaces the earlier handler.
    m_handlers.insert_or_assign(std::make_pair(name, owner), std::move(handler));
}

const ExtensionDeserializer::Handler* ExtensionDeserializer::Find(const std::string& name, std::type_index owner) const
{
    const auto found = m_handlers.find(std::make_pair(name, owner));
    return found == m_handlers.end() ? nullptr : &found->second;
}

}} // namespace Microsoft::glTF
