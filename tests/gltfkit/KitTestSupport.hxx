#ifndef ORBEL_TESTS_KITTESTSUPPORT_HXX
#define ORBEL_TESTS_KITTESTSUPPORT_HXX

// Helpers shared by the kit's tests.

#include <gltfkit/Document.hxx>
#include <gltfkit/GLTFException.hxx>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace KitTest {

// The text of the GLTFException that the action throws.
inline std::string ThrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Microsoft::glTF::GLTFException& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

inline Microsoft::glTF::Buffer MakeBuffer(const std::string& id, const std::string& uri)
{
    Microsoft::glTF::Buffer buffer;
    buffer.id = id;
    buffer.uri = uri;
    return buffer;
}

// Adds a buffer and a view over all of it, both named `id`.
inline void AddBufferWithView(Microsoft::glTF::Document& document, const std::string& id, const std::string& uri,
                              uint64_t byteLength)
{
    Microsoft::glTF::Buffer buffer = MakeBuffer(id, uri);
    buffer.byteLength = byteLength;
    document.buffers.Append(std::move(buffer));
    Microsoft::glTF::BufferView view;
    view.id = id;
    view.bufferId = id;
    view.byteLength = byteLength;
    document.bufferViews.Append(std::move(view));
}

// Appends one default element for each id, in order.
template <class Container>
void AppendWithIds(Container& container, std::initializer_list<const char*> ids)
{
    for (const char* id : ids) {
        typename Container::value_type element;
        element.id = id;
        container.Append(std::move(element));
    }
}

}

#endif
