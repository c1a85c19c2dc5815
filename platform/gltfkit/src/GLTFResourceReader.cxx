/*
 * Turns accessors, images and buffer views of a document into plain vectors. An accessor read has
 * two phases: PlanRead resolves the buffers and checks sizes and ranges, then ExecuteRead copies
 * the dense elements and puts the sparse ones over them. ResourceReaderState finds the bytes
 * behind a buffer or URI, and ViewRegion narrows them to one buffer view. Sparse index values are
 * checked only while they are applied, since they must be read first. Failed checks throw
 * GLTFException.
 */
#include <gltfkit/GLTFResourceReader.hxx>

#include "ResourceReaderState.hxx"

#include "CheckedSize.hxx"
#include "ComponentTypeOf.hxx"
#include "ElementLayout.hxx"

#include <gltfkit/GLTFException.hxx>

#include <algorithm>
#include <cstring>
#include <optional>

namespace Microsoft { namespace glTF {

namespace {

// Strided reads go through a scratch window of about this size, so a view with a
// large stride never needs a copy of its whole span.
constexpr uint64_t ScratchBytes = uint64_t(1) << 20;

// The window of a buffer that one buffer view covers.
struct Region
{
    ReadableBytes bytes;
    // Counted from the start of the buffer, so a read adds it to its offset inside the view.
    uint64_t start;
    uint64_t length;
};

// `count` elements, `stride` apart, from `offset` inside a region.
struct Elements
{
    Region region;
    uint64_t offset;
    // Distance between element starts; at least ElementSize(), which DenseElements checks and
    // SparseSource sets.
    uint64_t stride;
};

// Replacement elements: the i-th index names the accessor element that the i-th value overwrites.
struct SparseElements
{
    uint64_t count;
    Region indices;
    uint64_t indicesOffset;
    // Bytes per index: 1, 2 or 4, as SparseIndexSize lets only unsigned types through.
    size_t indexSize;
    Elements values;
};

// Everything an accessor read needs, found and checked before any allocation.
struct AccessorPlan
{
    ElementLayout layout;
    uint64_t count = 0;
    // Size of the packed result, count times ValueBytes(), without the gaps that a stride or
    // padding leaves in the source.
    size_t resultBytes = 0;
    // Left unset when the accessor names no buffer view or has no elements; the result then keeps
    // its initial zeros.
    std::optional<Elements> dense;
    std::optional<SparseElements> sparse;
};

// Checks the view twice, because the length a buffer declares and the bytes it really holds can
// differ. A view at 100 with length 50 ends at 150, and both sizes must be at least 150.
Region ViewRegion(const ResourceReaderState& impl, const Document& document, const BufferView& view)
{
    const Buffer& buffer = document.buffers.Get(view.bufferId);
    ReadableBytes bytes = impl.BufferBytes(document, view.bufferId);
    const uint64_t end = CheckedSize::Add(view.byteOffset, view.byteLength);
    if (end > buffer.byteLength)
    {
        throw GLTFException("Buffer view " + view.id + " does not fit in buffer " + buffer.id);
    }
    if (end > bytes.Size())
    {
        throw GLTFException("Buffer view " + view.id + " reaches past the bytes that buffer " + buffer.id + " holds");
    }
    return Region{std::move(bytes), view.byteOffset, view.byteLength};
}

// Bytes from the first element's start to the last element's end.
uint64_t SpanBytes(uint64_t count, uint64_t stride, const ElementLayout& layout)
{
    // The last element adds only its own size, not a whole stride: 3 elements with stride 16 and a
    // last size of 12 span 2 * 16 + 12 = 44 bytes. The count must be at least 1, or count - 1
    // wraps around.
    return CheckedSize::Add(CheckedSize::Multiply(count - 1, stride), layout.LastElementSize());
}

// The one range check for dense elements and sparse values alike. Gather relies on it and does not
// check again.
Elements CheckedElements(Region region, uint64_t offset, uint64_t count, uint64_t stride, const ElementLayout& layout,
                         const std::string& accessorId)
{
    if (CheckedSize::Add(offset, SpanBytes(count, stride, layout)) > region.length)
    {
        throw GLTFException("Accessor " + accessorId + " does not fit in its buffer view");
    }
    return Elements{std::move(region), offset, stride};
}

Elements DenseElements(const ResourceReaderState& impl, const Document& document, const Accessor& accessor,
                       const ElementLayout& layout)
{
    const BufferView& view = document.bufferViews.Get(accessor.bufferViewId);
    // Without a byteStride the elements follow each other directly, which lets Gather read them in
    // one go if they have no padding.
    const uint64_t stride = view.byteStride.HasValue() ? view.byteStride.Get() : layout.ElementSize();
    // A smaller stride would make elements overlap. The check also rejects an explicit stride of
    // zero, by which Gather would otherwise divide.
    if (stride < layout.ElementSize())
    {
        throw GLTFException("Byte stride of buffer view " + view.id + " is smaller than an element of accessor "
                            + accessor.id);
    }
    return CheckedElements(ViewRegion(impl, document, view), accessor.byteOffset, accessor.count, stride, layout,
                           accessor.id);
}

size_t SparseIndexSize(ComponentType type)
{
    switch (type)
    {
    case ComponentType::UnsignedByte:
    case ComponentType::UnsignedShort:
    case ComponentType::UnsignedInt: return Accessor::ComponentSize(type);
    default: throw GLTFException("Sparse indices must be unsigned integers");
    }
}

// Checks indices and values against their own buffer views. The values are taken as tightly
// packed, so a byteStride on their view is not consulted.
SparseElements SparseSource(const ResourceReaderState& impl, const Document& document, const Accessor& accessor,
                            const ElementLayout& layout)
{
    const AccessorSparse& sparse = accessor.sparse;
    // Indices must be distinct and below the accessor's count, so more of them could never be
    // valid. The limit also keeps the temporary values in ApplySparse no larger than the result.
    if (sparse.count > accessor.count)
    {
        throw GLTFException("Accessor " + accessor.id + " has more sparse elements than elements");
    }
    const size_t indexSize = SparseIndexSize(sparse.indicesComponentType);
    Region indices = ViewRegion(impl, document, document.bufferViews.Get(sparse.indicesBufferViewId));
    const uint64_t indicesEnd
        = CheckedSize::Add(sparse.indicesByteOffset, CheckedSize::Multiply(sparse.count, indexSize));
    if (indicesEnd > indices.length)
    {
        throw GLTFException("Sparse indices of accessor " + accessor.id + " do not fit in their buffer view");
    }
    Region values = ViewRegion(impl, document, document.bufferViews.Get(sparse.valuesBufferViewId));
    return SparseElements{sparse.count, std::move(indices), sparse.indicesByteOffset, indexSize,
                          CheckedElements(std::move(values), sparse.valuesByteOffset, sparse.count,
                                          layout.ElementSize(), layout, accessor.id)};
}

// Allocates no result memory, so a count that the buffers cannot back is refused before the caller
// sizes its vector from resultBytes.
AccessorPlan PlanRead(const ResourceReaderState& impl, const Document& document, const Accessor& accessor)
{
    AccessorPlan plan;
    plan.layout = ElementLayout::Of(accessor.type, accessor.componentType);
    plan.count = accessor.count;
    plan.resultBytes = CheckedSize::ToSize(CheckedSize::Multiply(accessor.count, plan.layout.ValueBytes()));
    // Must come before the range checks, since SpanBytes computes count - 1. An empty accessor
    // therefore succeeds without its buffer view being looked up.
    if (accessor.count == 0)
    {
        return plan;
    }
    if (!accessor.bufferViewId.empty())
    {
        plan.dense = DenseElements(impl, document, accessor, plan.layout);
    }
    else if (plan.resultBytes > GLTFResourceReader::MaxZeroFilledBytes)
    {
        // With no buffer view there is no data to bound the count, so a tiny document could
        // otherwise ask for any amount of memory.
        throw GLTFException("Accessor " + accessor.id + " without buffer view is too large to fill with zeros");
    }
    if (accessor.sparse.count > 0)
    {
        plan.sparse = SparseSource(impl, document, accessor, plan.layout);
    }
    return plan;
}

// Copies strided elements of one fixed size; the compiler turns each copy into moves.
template <size_t Size>
void CopyStrided(const uint8_t* source, uint64_t stride, uint64_t count, uint8_t* target)
{
    for (uint64_t i = 0; i < count; ++i)
    {
        std::memcpy(target + i * Size, source + i * stride, Size);
    }
}

// Source elements lie `stride` apart, target values directly behind one another. Common unpadded
// sizes get a copy with a constant size; padded layouts and other sizes go through the layout,
// element by element.
void Unpack(const uint8_t* source, uint64_t stride, uint64_t count, const ElementLayout& layout, uint8_t* target)
{
    if (!layout.HasPadding())
    {
        switch (layout.ValueBytes())
        {
        case 4: return CopyStrided<4>(source, stride, count, target);
        case 8: return CopyStrided<8>(source, stride, count, target);
        case 12: return CopyStrided<12>(source, stride, count, target);
        case 16: return CopyStrided<16>(source, stride, count, target);
        default: break;
        }
    }
    for (uint64_t i = 0; i < count; ++i)
    {
        layout.Unpack(source + i * stride, target + i * layout.ValueBytes());
    }
}

// Copies `count` elements into `target` as packed values.
void Gather(const Elements& elements, uint64_t count, const ElementLayout& layout, uint8_t* target)
{
    const uint64_t first = elements.region.start + elements.offset;
    // Source and result have the same bytes here, so one read straight into the target is enough.
    if (elements.stride == layout.ElementSize() && !layout.HasPadding())
    {
        elements.region.bytes.Read(first, CheckedSize::ToSize(count * layout.ValueBytes()), target);
        return;
    }
    // A stride of 2000 gives batches of 1048576 / 2000 = 524 elements. A stride above ScratchBytes
    // divides to 0, and the minimum of 1 keeps the loop moving.
    const uint64_t batch = std::max<uint64_t>(1, ScratchBytes / elements.stride);
    std::vector<uint8_t> scratch;
    for (uint64_t done = 0; done < count; done += batch)
    {
        const uint64_t elementCount = std::min(batch, count - done);
        // Ends at the batch's last element, not a full stride later, because the view may end
        // there too. With 1000 elements in batches of 524, the second round reads only the span of
        // the remaining 476.
        scratch.resize(CheckedSize::ToSize(SpanBytes(elementCount, elements.stride, layout)));
        elements.region.bytes.Read(first + done * elements.stride, scratch.size(), scratch.data());
        Unpack(scratch.data(), elements.stride, elementCount, layout, target + done * layout.ValueBytes());
    }
}

// Puts the lowest byte first whatever the host's byte order: the bytes 0x34 0x12 give 0x1234,
// which is 4660.
uint64_t ReadIndex(const uint8_t* bytes, size_t size)
{
    uint64_t index = 0;
    for (size_t i = 0; i < size; ++i)
    {
        index |= uint64_t(bytes[i]) << (8 * i);
    }
    return index;
}

// Expects the target to hold the dense values or zeros already, and replaces only the elements
// that the indices name.
void ApplySparse(const SparseElements& sparse, uint64_t count, const ElementLayout& layout, uint8_t* target)
{
    // These products cannot overflow: SparseSource checked the index bytes, and the value bytes
    // are at most the plan's resultBytes.
    std::vector<uint8_t> indices(CheckedSize::ToSize(sparse.count * sparse.indexSize));
    sparse.indices.bytes.Read(sparse.indices.start + sparse.indicesOffset, indices.size(), indices.data());
    std::vector<uint8_t> values(CheckedSize::ToSize(sparse.count * layout.ValueBytes()));
    Gather(sparse.values, sparse.count, layout, values.data());
    for (uint64_t i = 0; i < sparse.count; ++i)
    {
        const uint64_t index = ReadIndex(indices.data() + i * sparse.indexSize, sparse.indexSize);
        // The bound keeps the copy below inside the target. Comparing with the previous index also
        // refuses duplicates: 2, 5, 5 fails at the third. Earlier replacements are written by
        // then, but the exception discards the caller's vector.
        if (index >= count
            || (i > 0 && index <= ReadIndex(indices.data() + (i - 1) * sparse.indexSize, sparse.indexSize)))
        {
            throw GLTFException("Sparse indices must be strictly increasing and below the accessor's count");
        }
        std::copy_n(values.data() + i * layout.ValueBytes(), layout.ValueBytes(), target + index * layout.ValueBytes());
    }
}

void ExecuteRead(const AccessorPlan& plan, uint8_t* target)
{
    // Dense first, since sparse values override them. When neither is set the target stays
    // untouched, so the caller must pass zeroed memory.
    if (plan.dense)
    {
        Gather(*plan.dense, plan.count, plan.layout, target);
    }
    if (plan.sparse)
    {
        ApplySparse(*plan.sparse, plan.count, plan.layout, target);
    }
}

std::vector<uint8_t> ReadAll(const ReadableBytes& bytes)
{
    std::vector<uint8_t> data(CheckedSize::ToSize(bytes.Size()));
    bytes.Read(0, data.size(), data.data());
    return data;
}

} // namespace

ResourceReaderState::ResourceReaderState(std::shared_ptr<const IStreamReader> reader, size_t cacheCapacity)
    : streamReader(std::move(reader)), streams(cacheCapacity)
{ }

// A URI takes precedence. Without one, only the document's first buffer can stand for the binary
// chunk, and only if servesBinaryChunk is set; other buffers get the empty range, which ViewRegion
// then measures the view against.
ReadableBytes ResourceReaderState::BufferBytes(const Document& document, const std::string& bufferId) const
{
    const Buffer& buffer = document.buffers.Get(bufferId);
    if (!buffer.uri.empty())
    {
        return UriBytes(buffer.uri);
    }
    const bool isBinaryChunk = servesBinaryChunk && document.buffers.GetIndex(bufferId) == 0;
    return isBinaryChunk ? binaryChunk : ReadableBytes::Empty();
}

ReadableBytes ResourceReaderState::UriBytes(const std::string& uri) const
{
    // Data URIs carry their own bytes, so they work even without a stream reader.
    if (ReadableBytes::IsDataUri(uri))
    {
        return ReadableBytes::FromDataUri(uri);
    }
    if (!streamReader)
    {
        throw GLTFException("No stream reader to read " + uri);
    }
    // The URI is the cache key. The lambda dereferences streamReader, which is why the null check
    // comes first.
    std::shared_ptr<const SharedInputStream> stream = streams.Get(uri, [this](const std::string& name) {
        return std::make_shared<const SharedInputStream>(streamReader->GetInputStream(name));
    });
    return ReadableBytes::FromStream(stream, 0, stream->Size());
}

GLTFResourceReader::GLTFResourceReader(std::shared_ptr<const IStreamReader> streamReader, size_t cacheCapacity)
    : m_state(std::make_unique<ResourceReaderState>(std::move(streamReader), cacheCapacity))
{ }

GLTFResourceReader::~GLTFResourceReader() = default;

// T must match the stored component type exactly; nothing is converted or normalized. The result
// is flat, with the components of each element side by side.
template <class T>
std::vector<T> GLTFResourceReader::ReadBinaryData(const Document& document, const Accessor& accessor) const
{
    // Counted before any check, so reads that fail are included.
    ++m_state->accessorReads;
    if (accessor.componentType != ComponentTypeOf<T>::value)
    {
        throw GLTFException("Accessor " + accessor.id + " does not hold components of the requested type");
    }
    const AccessorPlan plan = PlanRead(*m_state, document, accessor);
    // The vector starts as zeros, which ExecuteRead depends on. Ten elements of three floats make
    // 120 bytes, hence 30 values.
    std::vector<T> values(plan.resultBytes / sizeof(T));
    ExecuteRead(plan, reinterpret_cast<uint8_t*>(values.data()));
    return values;
}

// The template body is visible only in this source file, so callers elsewhere can link just the
// component types instantiated here. A new type needs its own line.
template std::vector<int8_t> GLTFResourceReader::ReadBinaryData<int8_t>(const Document&, const Accessor&) const;
template std::vector<uint8_t> GLTFResourceReader::ReadBinaryData<uint8_t>(const Document&, const Accessor&) const;
template std::vector<int16_t> GLTFResourceReader::ReadBinaryData<int16_t>(const Document&, const Accessor&) const;
template std::vector<uint16_t> GLTFResourceReader::ReadBinaryData<uint16_t>(const Document&, const Accessor&) const;
template std::vector<uint32_t> GLTFResourceReader::ReadBinaryData<uint32_t>(const Document&, const Accessor&) const;
template std::vector<float> GLTFResourceReader::ReadBinaryData<float>(const Document&, const Accessor&) const;

// Returns the image's bytes as stored, without decoding them. The uri wins when both sources are
// given.
std::vector<uint8_t> GLTFResourceReader::ReadBinaryData(const Document& document, const Image& image) const
{
    if (!image.uri.empty())
    {
        return ReadAll(m_state->UriBytes(image.uri));
    }
    if (image.bufferViewId.empty())
    {
        throw GLTFException("Invalid image, both uri and bufferView are unspecified");
    }
    return ReadBinaryData(document, document.bufferViews.Get(image.bufferViewId));
}

// Copies the view's bytes as they lie in the buffer, including any gaps its byteStride leaves
// between elements.
std::vector<uint8_t> GLTFResourceReader::ReadBinaryData(const Document& document, const BufferView& bufferView) const
{
    const Region region = ViewRegion(*m_state, document, bufferView);
    std::vector<uint8_t> data(CheckedSize::ToSize(region.length));
    region.bytes.Read(region.start, data.size(), data.data());
    return data;
}

// Covers accessor reads only; reading images or buffer views does not advance the counter.
size_t GLTFResourceReader::GetAccessorReadCount() const
{
    return m_state->accessorReads.load();
}

}} // namespace Microsoft::glTF
