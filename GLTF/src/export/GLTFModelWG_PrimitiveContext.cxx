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

void ExtendBounds(float value, float& minimum, float& maximum)
{
    if (std::isnan(value) || std::isnan(minimum)) {
        minimum = maximum = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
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
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t j = i % components;
        ExtendBounds(values[i], minValues[j], maxValues[j]);
    }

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
