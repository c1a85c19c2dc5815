/*
 * Turns floats and indices into accessors and returns their ids as core strings. For stored values
 * it first opens a new buffer view in the builder and then adds the accessor, so that the accessor
 * lands in that view. For Draco data it only appends a description to the document, with an id
 * drawn from the same count the builder's callback uses. Bounds come from one pass over the
 * floats, and the index width from the vertex count alone.
 */
#include "GLTFModelWG_AccessorHelper.hxx"

#include <algorithm>
#include <limits>
#include <string>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::ComponentType;

// The largest value of an index type is no index, so a 16-bit index list
// covers at most this many vertices.
const size_t MaxShortIndexedVertices = std::numeric_limits<uint16_t>::max();

// Once NaN, a bound stays NaN: no comparison with it holds.
inline void Extend(float value, float& minimum, float& maximum)
{
    // Only NaN differs from itself. Without this test a NaN would fail both comparisons and leave
    // no trace in the bounds, so the code must not be built with options that assume NaN away.
    const bool isNaN = value != value;
    minimum = value < minimum || isNaN ? value : minimum;
    maximum = value > maximum || isNaN ? value : maximum;
}

// With the component count fixed, the bounds live in registers through the loop.
template <size_t Components>
void ExtendElements(const float* values, size_t elements, float* minimum, float* maximum)
{
    // As far as the compiler can tell, the caller's bounds might overlap the values; local arrays
    // cannot, so they need no store and reload for each float.
    float low[Components];
    float high[Components];
    // Starting from the caller's bounds lets several calls widen the same bounds batch by batch.
    std::copy(minimum, minimum + Components, low);
    std::copy(maximum, maximum + Components, high);
    for (size_t i = 0; i < elements; ++i, values += Components) {
        for (size_t j = 0; j < Components; ++j) {
            Extend(values[j], low[j], high[j]);
        }
    }
    std::copy(low, low + Components, minimum);
    std::copy(high, high + Components, maximum);
}

Base_CoreString ToCoreString(const std::string& text)
{
    return Base_CoreString(text.data(), text.size());
}

template <class T>
Base_CoreString AddScalars(const T* values, size_t count, ComponentType componentType,
                           Microsoft::glTF::BufferBuilder& builder)
{
    // Each index list gets a view of its own. Its accessor is given no bounds, unlike those of
    // AddFloatAccessor.
    builder.AddBufferView(Microsoft::glTF::BufferViewTarget::ElementArrayBuffer);
    Microsoft::glTF::AccessorDesc desc;
    desc.accessorType = Microsoft::glTF::AccessorType::Scalar;
    desc.componentType = componentType;
    return ToCoreString(builder.AddAccessor(values, count, desc).id);
}

}

void GLTFModelWG_AccessorHelper::ExtendBounds(const float* values, size_t count, std::vector<float>& minimum,
                                              std::vector<float>& maximum)
{
    // The length of minimum sets the element size, and maximum must be at least as long. Seven
    // floats with three components make two elements, and the seventh float is ignored.
    const size_t components = minimum.size();
    if (components == 0) {
        return;
    }
    // Whole elements only: a trailing part is the builder's to refuse.
    const size_t elements = count / components;
    // These cases only save time: other sizes, such as 1 or 16, go through the general loop below
    // with the same result.
    switch (components) {
    case 2:
        return ExtendElements<2>(values, elements, minimum.data(), maximum.data());
    case 3:
        return ExtendElements<3>(values, elements, minimum.data(), maximum.data());
    case 4:
        return ExtendElements<4>(values, elements, minimum.data(), maximum.data());
    }
    for (size_t i = 0; i < elements * components; ++i) {
        Extend(values[i], minimum[i % components], maximum[i % components]);
    }
}

Base_CoreString GLTFModelWG_AccessorHelper::AddFloatAccessor(const std::vector<float>& values,
                                                             Microsoft::glTF::BufferBuilder& builder,
                                                             Microsoft::glTF::AccessorType type)
{
    // Leaving here opens no empty view, and keeps the start values below, where minimum lies above
    // maximum, from being stored as bounds.
    if (values.empty()) {
        return {};
    }
    const size_t components = Microsoft::glTF::Accessor::GetTypeCount(type);
    // The start values are the wrong way round so that the first finite element replaces both. For
    // the scalars 2 and -1, the minimum goes to 2 and then -1, while the maximum goes to 2 and
    // stays.
    std::vector<float> minValues(components, std::numeric_limits<float>::max());
    std::vector<float> maxValues(components, -std::numeric_limits<float>::max());
    ExtendBounds(values.data(), values.size(), minValues, maxValues);

    builder.AddBufferView(Microsoft::glTF::BufferViewTarget::ArrayBuffer);
    Microsoft::glTF::AccessorDesc desc;
    desc.accessorType = type;
    desc.componentType = ComponentType::Float;
    desc.minValues = std::move(minValues);
    desc.maxValues = std::move(maxValues);
    return ToCoreString(builder.AddAccessor(values, desc).id);
}

Base_CoreString GLTFModelWG_AccessorHelper::AddIndexAccessor(const std::vector<int32_t>& indices, size_t vertices,
                                                             Microsoft::glTF::BufferBuilder& builder)
{
    const ComponentType componentType = IndexComponentType(vertices);
    if (componentType == ComponentType::UnsignedShort) {
        // Narrowing loses nothing as long as each index is below vertices, here at most 65535.
        // With too small a vertex count, an index of 70000 would be stored as 4464.
        const std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
        return AddScalars(shortIndices.data(), shortIndices.size(), componentType, builder);
    }
    // Every index is non-negative, so its bytes are those of the unsigned value
    // and the list is written without a converted copy.
    return AddScalars(reinterpret_cast<const uint32_t*>(indices.data()), indices.size(), componentType, builder);
}

Base_CoreString GLTFModelWG_AccessorHelper::AddDracoAccessor(GLTFBase_WriterContext& context,
                                                             ComponentType componentType, size_t count,
                                                             Microsoft::glTF::AccessorType type,
                                                             const std::vector<float>& minValues,
                                                             const std::vector<float>& maxValues)
{
    Microsoft::glTF::Accessor accessor;
    accessor.componentType = componentType;
    accessor.count = count;
    accessor.type = type;
    accessor.min = minValues;
    accessor.max = maxValues;
    // Taken before the append, which raises the count that the id is made from: with four
    // accessors so far this one becomes "4" and the next "5".
    accessor.id = GenerateAccessorId(context, *context.bufferBuilder);
    return ToCoreString(context.document.accessors.Append(std::move(accessor)).id);
}

ComponentType GLTFModelWG_AccessorHelper::IndexComponentType(size_t vertices)
{
    // 65535 vertices have 65534 as their largest index and fit 16 bits; one vertex more would need
    // the index 65535, so the list goes to 32 bits.
    return vertices <= MaxShortIndexedVertices ? ComponentType::UnsignedShort : ComponentType::UnsignedInt;
}

}
}
