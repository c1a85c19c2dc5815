#include "GLTFModelWG_PrimitiveContext.hxx"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbel {
namespace internal {

std::shared_ptr<GLTFModelWG_PrimitiveContext> GLTFModelWG_PrimitiveContext::Make()
{
    return std::allocate_shared<GLTFModelWG_PrimitiveContext>(Base_Allocator<GLTFModelWG_PrimitiveContext>());
}

void ExtendBounds(const float* values, size_t count, std::vector<float>& minimum, std::vector<float>& maximum)
{
    const size_t components = minimum.size();
    // Whole elements only: a trailing part is the builder's to refuse.
    for (size_t i = 0; i + components <= count; i += components) {
        for (size_t j = 0; j < components; ++j) {
            const float value = values[i + j];
            if (std::isnan(value)) {
                minimum[j] = maximum[j] = value;
            }
            // Once NaN, a bound stays NaN: no comparison with it holds.
            minimum[j] = std::min(minimum[j], value);
            maximum[j] = std::max(maximum[j], value);
        }
    }
}

Base_CoreString AddFloatAccessor(const std::vector<float>& values,
                                     Microsoft::glTF::BufferBuilder& builder,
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
