#include "GLTFModelWG_PrimitiveContext.hxx"

#include <algorithm>
#include <limits>

namespace orbel {
namespace internal {

std::shared_ptr<GLTFModelWG_PrimitiveContext> GLTFModelWG_PrimitiveContext::Make()
{
    return std::allocate_shared<GLTFModelWG_PrimitiveContext>(Base_Allocator<GLTFModelWG_PrimitiveContext>());
}

namespace {

// Once NaN, a bound stays NaN: no comparison with it holds.
inline void Extend(float value, float& minimum, float& maximum)
{
    const bool isNaN = value != value;
    minimum = value < minimum || isNaN ? value : minimum;
    maximum = value > maximum || isNaN ? value : maximum;
}

// With the component count fixed, the bounds live in registers through the loop.
template <size_t Components>
void ExtendElements(const float* values, size_t elements, float* minimum, float* maximum)
{
    float low[Components];
    float high[Components];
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

}

void ExtendBounds(const float* values, size_t count, std::vector<float>& minimum, std::vector<float>& maximum)
{
    const size_t components = minimum.size();
    if (components == 0) {
        return;
    }
    // Whole elements only: a trailing part is the builder's to refuse.
    const size_t elements = count / components;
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

Base_CoreString AddFloatAccessor(const std::vector<float>& values, Microsoft::glTF::BufferBuilder& builder,
                                 Microsoft::glTF::AccessorType type)
{
    if (values.empty()) {
        return {};
    }
    const size_t components = Microsoft::glTF::Accessor::GetTypeCount(type);
    std::vector<float> minValues(components, std::numeric_limits<float>::max());
    std::vector<float> maxValues(components, -std::numeric_limits<float>::max());
    ExtendBounds(values.data(), values.size(), minValues, maxValues);

    builder.AddBufferView(Microsoft::glTF::BufferViewTarget::ArrayBuffer);
    Microsoft::glTF::AccessorDesc desc;
    desc.accessorType = type;
    desc.componentType = Microsoft::glTF::ComponentType::Float;
    desc.minValues = std::move(minValues);
    desc.maxValues = std::move(maxValues);
    const auto& accessor = builder.AddAccessor(values, desc);
    return Base_CoreString(accessor.id.data(), accessor.id.size());
}

}
}
