#pragma once

#include <gltfkit/Document.hxx>
#include <gltfkit/ResourceWriter.hxx>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft { namespace glTF {

class BufferBuilder;

// Names a new element; called before the element is added, so the builder's
// counts do not include it yet.
using IdGenerator = std::function<std::string(const BufferBuilder&)>;

struct AccessorDesc
{
    AccessorType accessorType{};
    ComponentType componentType{};
    bool normalized = false;
    size_t byteOffset = 0;
    std::vector<float> minValues;
    std::vector<float> maxValues;
};

// Builds buffers, buffer views and accessors, writing their bytes through the
// resource writer as they are added. Views start on 4-byte boundaries, accessors
// on multiples of their component size (of 4 in vertex-attribute views); gaps are
// zero bytes. What it builds is pending until Output hands it to a document.
class BufferBuilder
{
public:
    explicit BufferBuilder(std::unique_ptr<ResourceWriter>&& resourceWriter, IdGenerator genBufferId = {},
                           IdGenerator genBufferViewId = {}, IdGenerator genAccessorId = {});
    ~BufferBuilder();

    BufferBuilder(const BufferBuilder&) = delete;
    BufferBuilder& operator=(const BufferBuilder&) = delete;

    // A new empty buffer that becomes the current one. A null or empty id is generated.
    const Buffer& AddBuffer(const char* bufferId = nullptr);

    // Opens a new empty view at the end of the current buffer.
    const BufferView& AddBufferView(Optional<BufferViewTarget> target = {});

    // A view holding `byteLength` bytes, at the end of the current buffer without
    // alignment; the bytes are written at once.
    const BufferView& AddBufferView(const void* data, size_t byteLength, Optional<size_t> byteStride = {},
                                    Optional<BufferViewTarget> target = {});

    // An accessor over `values` in the open view. T must be the type of
    // desc.componentType: int8_t, uint8_t, int16_t, uint16_t, uint32_t or float.
    template <class T>
    const Accessor& AddAccessor(const std::vector<T>& values, const AccessorDesc& desc)
    {
        return AddAccessor(values.data(), values.size(), desc);
    }

    // The same over `valueCount` values that the caller holds in any container.
    template <class T>
    const Accessor& AddAccessor(const T* values, size_t valueCount, const AccessorDesc& desc);

    // Appends the pending buffers, then views, then accessors to the document.
    // A buffer without bytes is left out; a view without bytes throws.
    void Output(Document& document);

    size_t GetBufferCount() const;
    size_t GetBufferViewCount() const;
    size_t GetAccessorCount() const;

    ResourceWriter& GetResourceWriter();
    const ResourceWriter& GetResourceWriter() const;

private:
    const Accessor& AddAccessor(const void* values, size_t valueCount, ComponentType valueType,
                                const AccessorDesc& desc);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}} // namespace Microsoft::glTF
