#include <gltfkit/BufferBuilder.hxx>

#include "CheckedSize.hxx"
#include "ComponentTypeOf.hxx"
#include "ElementLayout.hxx"

#include <gltfkit/GLTFException.hxx>

#include <cstdint>
#include <deque>
#include <unordered_set>

namespace Microsoft { namespace glTF {

namespace {

constexpr uint64_t ViewAlignment = 4;
constexpr uint64_t VertexAttributeAlignment = 4;
constexpr size_t MinByteStride = 4;
constexpr size_t MaxByteStride = 252;

uint64_t AlignUp(uint64_t value, uint64_t alignment)
{
    return CheckedSize::Add(value, alignment - 1) / alignment * alignment;
}

[[noreturn]] void ThrowDuplicateId(const std::string& id)
{
    throw GLTFException("key " + id + " already exists in IndexedContainer");
}

// Elements of one kind, pending until Output. A deque keeps the addresses that
// the Add functions hand out.
template <class T>
class Pending
{
public:
    explicit Pending(IdGenerator generator) : m_generator(std::move(generator)) { }

    // The id for the next element: the generator's, else its creation position.
    std::string NextId(const BufferBuilder& builder) const
    {
        std::string id = m_generator ? m_generator(builder) : std::to_string(m_created);
        if (id.empty())
        {
            throw GLTFException("An id generator gave an empty id");
        }
        RequireFree(id);
        return id;
    }

    void RequireFree(const std::string& id) const
    {
        if (m_ids.count(id) != 0)
        {
            ThrowDuplicateId(id);
        }
    }

    T& Add(T&& element)
    {
        m_ids.insert(element.id);
        m_elements.push_back(std::move(element));
        ++m_created;
        return m_elements.back();
    }

    std::deque<T>& Elements() { return m_elements; }

    // Throws before the document changes when it already holds one of the ids.
    template <class Container>
    void RequireAbsentFrom(const Container& container) const
    {
        for (const T& element : m_elements)
        {
            if (container.Has(element.id))
            {
                ThrowDuplicateId(element.id);
            }
        }
    }

    size_t Size() const { return m_elements.size(); }

    void Clear()
    {
        m_elements.clear();
        m_ids.clear();
    }

private:
    IdGenerator m_generator;
    std::deque<T> m_elements;
    std::unordered_set<std::string> m_ids;
    size_t m_created = 0;
};

Optional<uint8_t> CheckedByteStride(const Optional<size_t>& byteStride)
{
    if (!byteStride.HasValue())
    {
        return {};
    }
    const size_t stride = byteStride.Get();
    if (stride < MinByteStride || stride > MaxByteStride || stride % MinByteStride != 0)
    {
        throw GLTFException("A byte stride must be a multiple of 4 from 4 to 252");
    }
    return static_cast<uint8_t>(stride);
}

bool IsVertexAttributeView(const BufferView& view)
{
    return view.target.HasValue() && view.target.Get() == BufferViewTarget::ArrayBuffer;
}

void CheckAccessorDesc(size_t valueCount, ComponentType valueType, const AccessorDesc& desc)
{
    if (desc.componentType != valueType)
    {
        throw GLTFException("Accessor values do not match the component type");
    }
    const size_t typeCount = Accessor::GetTypeCount(desc.accessorType);
    if (valueCount == 0 || valueCount % typeCount != 0)
    {
        throw GLTFException("Accessor values must be a non-zero multiple of the type's component count");
    }
    const auto boundsFit
        = [typeCount](const std::vector<float>& bounds) { return bounds.empty() || bounds.size() == typeCount; };
    if (!boundsFit(desc.minValues) || !boundsFit(desc.maxValues))
    {
        throw GLTFException("Accessor min and max must be empty or have the type's component count");
    }
    if (desc.byteOffset != 0)
    {
        throw GLTFException("The builder places accessors itself; byteOffset must be 0");
    }
}

// The values as the buffer holds them: matrix columns padded where the layout says so.
std::vector<uint8_t> PackedElements(const uint8_t* values, size_t count, const ElementLayout& layout)
{
    std::vector<uint8_t> bytes(CheckedSize::ToSize(CheckedSize::Multiply(count, layout.ElementSize())));
    for (size_t i = 0; i < count; ++i)
    {
        layout.Pack(values + i * layout.ValueBytes(), bytes.data() + i * layout.ElementSize());
    }
    return bytes;
}

} // namespace

struct BufferBuilder::Impl
{
    Impl(std::unique_ptr<ResourceWriter>&& writer, IdGenerator bufferIds, IdGenerator viewIds, IdGenerator accessorIds)
        : resourceWriter(std::move(writer)), buffers(std::move(bufferIds)), bufferViews(std::move(viewIds)),
          accessors(std::move(accessorIds))
    { }

    Buffer& CurrentBuffer()
    {
        if (!currentBuffer)
        {
            throw GLTFException("A buffer view needs a buffer: add one first");
        }
        return *currentBuffer;
    }

    void Write(Buffer& buffer, uint64_t offset, const void* data, size_t length)
    {
        resourceWriter->WriteBufferData(buffer, offset, data, length);
        buffer.byteLength = CheckedSize::Add(offset, length);
    }

    std::unique_ptr<ResourceWriter> resourceWriter;
    Pending<Buffer> buffers;
    Pending<BufferView> bufferViews;
    Pending<Accessor> accessors;
    Buffer* currentBuffer = nullptr;
    BufferView* openView = nullptr;
    size_t openViewAccessors = 0;
};

BufferBuilder::BufferBuilder(std::unique_ptr<ResourceWriter>&& resourceWriter, IdGenerator genBufferId,
                             IdGenerator genBufferViewId, IdGenerator genAccessorId)
    : m_impl(std::make_unique<Impl>(std::move(resourceWriter), std::move(genBufferId), std::move(genBufferViewId),
                                    std::move(genAccessorId)))
{ }

BufferBuilder::~BufferBuilder() = default;

const Buffer& BufferBuilder::AddBuffer(const char* bufferId)
{
    if (!m_impl->resourceWriter)
    {
        throw GLTFException("A buffer needs a resource writer");
    }
    Buffer buffer;
    if (bufferId && *bufferId)
    {
        buffer.id = bufferId;
        m_impl->buffers.RequireFree(buffer.id);
    }
    else
    {
        buffer.id = m_impl->buffers.NextId(*this);
    }
    buffer.uri = m_impl->resourceWriter->BufferUri(buffer.id);
    buffer.byteLength = 0;
    m_impl->currentBuffer = &m_impl->buffers.Add(std::move(buffer));
    m_impl->openView = nullptr;
    return *m_impl->currentBuffer;
}

const BufferView& BufferBuilder::AddBufferView(Optional<BufferViewTarget> target)
{
    const Buffer& buffer = m_impl->CurrentBuffer();
    BufferView view;
    view.id = m_impl->bufferViews.NextId(*this);
    view.bufferId = buffer.id;
    view.byteOffset = AlignUp(buffer.byteLength, ViewAlignment);
    view.byteLength = 0;
    view.target = target;
    m_impl->openView = &m_impl->bufferViews.Add(std::move(view));
    m_impl->openViewAccessors = 0;
    return *m_impl->openView;
}

const BufferView& BufferBuilder::AddBufferView(const void* data, size_t byteLength, Optional<size_t> byteStride,
                                               Optional<BufferViewTarget> target)
{
    Buffer& buffer = m_impl->CurrentBuffer();
    if (byteLength == 0)
    {
        throw GLTFException("A buffer view holds at least one byte");
    }
    BufferView view;
    view.id = m_impl->bufferViews.NextId(*this);
    view.bufferId = buffer.id;
    view.byteOffset = buffer.byteLength;
    view.byteLength = byteLength;
    view.byteStride = CheckedByteStride(byteStride);
    view.target = target;
    m_impl->Write(buffer, view.byteOffset, data, byteLength);
    // Accessors go into views opened for them, never into this one.
    m_impl->openView = nullptr;
    return m_impl->bufferViews.Add(std::move(view));
}

template <class T>
const Accessor& BufferBuilder::AddAccessor(const T* values, size_t valueCount, const AccessorDesc& desc)
{
    return AddAccessor(values, valueCount, ComponentTypeOf<T>::value, desc);
}

template const Accessor& BufferBuilder::AddAccessor<int8_t>(const int8_t*, size_t, const AccessorDesc&);
template const Accessor& BufferBuilder::AddAccessor<uint8_t>(const uint8_t*, size_t, const AccessorDesc&);
template const Accessor& BufferBuilder::AddAccessor<int16_t>(const int16_t*, size_t, const AccessorDesc&);
template const Accessor& BufferBuilder::AddAccessor<uint16_t>(const uint16_t*, size_t, const AccessorDesc&);
template const Accessor& BufferBuilder::AddAccessor<uint32_t>(const uint32_t*, size_t, const AccessorDesc&);
template const Accessor& BufferBuilder::AddAccessor<float>(const float*, size_t, const AccessorDesc&);

const Accessor& BufferBuilder::AddAccessor(const void* values, size_t valueCount, ComponentType valueType,
                                           const AccessorDesc& desc)
{
    if (!m_impl->openView)
    {
        throw GLTFException("An accessor needs an open buffer view");
    }
    BufferView& view = *m_impl->openView;
    CheckAccessorDesc(valueCount, valueType, desc);
    const bool vertexAttributes = IsVertexAttributeView(view);
    if (vertexAttributes && m_impl->openViewAccessors > 0 && !view.byteStride.HasValue())
    {
        throw GLTFException("A vertex-attribute view without byte stride holds one accessor");
    }

    const ElementLayout layout = ElementLayout::Of(desc.accessorType, desc.componentType);
    const size_t count = valueCount / Accessor::GetTypeCount(desc.accessorType);
    // The view starts on a multiple of 4, so alignment inside it is alignment in the buffer.
    const uint64_t alignment = vertexAttributes ? VertexAttributeAlignment : layout.componentSize;
    const uint64_t accessorOffset = AlignUp(view.byteLength, alignment);

    Accessor accessor;
    accessor.id = m_impl->accessors.NextId(*this);
    accessor.bufferViewId = view.id;
    accessor.byteOffset = accessorOffset;
    accessor.componentType = desc.componentType;
    accessor.normalized = desc.normalized;
    accessor.count = count;
    accessor.type = desc.accessorType;
    accessor.min = desc.minValues;
    accessor.max = desc.maxValues;

    const uint64_t offset = CheckedSize::Add(view.byteOffset, accessorOffset);
    Buffer& buffer = *m_impl->currentBuffer;
    if (layout.HasPadding())
    {
        const std::vector<uint8_t> bytes = PackedElements(static_cast<const uint8_t*>(values), count, layout);
        m_impl->Write(buffer, offset, bytes.data(), bytes.size());
    }
    else
    {
        m_impl->Write(buffer, offset, values, CheckedSize::ToSize(CheckedSize::Multiply(count, layout.ElementSize())));
    }
    view.byteLength = buffer.byteLength - view.byteOffset;
    ++m_impl->openViewAccessors;
    return m_impl->accessors.Add(std::move(accessor));
}

void BufferBuilder::Output(Document& document)
{
    for (const BufferView& view : m_impl->bufferViews.Elements())
    {
        if (view.byteLength == 0)
        {
            throw GLTFException("Buffer view " + view.id + " holds no bytes");
        }
    }
    m_impl->buffers.RequireAbsentFrom(document.buffers);
    m_impl->bufferViews.RequireAbsentFrom(document.bufferViews);
    m_impl->accessors.RequireAbsentFrom(document.accessors);
    for (Buffer& buffer : m_impl->buffers.Elements())
    {
        // Every view holds bytes, so a buffer without bytes has no view either.
        if (buffer.byteLength > 0)
        {
            document.buffers.Append(std::move(buffer));
        }
    }
    for (BufferView& view : m_impl->bufferViews.Elements())
    {
        document.bufferViews.Append(std::move(view));
    }
    for (Accessor& accessor : m_impl->accessors.Elements())
    {
        document.accessors.Append(std::move(accessor));
    }
    m_impl->buffers.Clear();
    m_impl->bufferViews.Clear();
    m_impl->accessors.Clear();
    m_impl->currentBuffer = nullptr;
    m_impl->openView = nullptr;
}

size_t BufferBuilder::GetBufferCount() const
{
    return m_impl->buffers.Size();
}

size_t BufferBuilder::GetBufferViewCount() const
{
    return m_impl->bufferViews.Size();
}

size_t BufferBuilder::GetAccessorCount() const
{
    return m_impl->accessors.Size();
}

ResourceWriter& BufferBuilder::GetResourceWriter()
{
    return const_cast<ResourceWriter&>(static_cast<const BufferBuilder&>(*this).GetResourceWriter());
}

const ResourceWriter& BufferBuilder::GetResourceWriter() const
{
    if (!m_impl->resourceWriter)
    {
        throw GLTFException("The buffer builder has no resource writer");
    }
    return *m_impl->resourceWriter;
}

}} // namespace Microsoft::glTF
