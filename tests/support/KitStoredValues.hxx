#ifndef ORBEL_TESTS_KITSTOREDVALUES_HXX
#define ORBEL_TESTS_KITSTOREDVALUES_HXX

#include <gltfkit/GLTFResourceReader.hxx>

#include <cstdint>

namespace KitTest {

// Reads the accessor's values with the C++ type its component type names and hands
// them to `use`; false, with nothing read, for a component type the format lacks.
template <class Use>
bool UseStoredValues(const Microsoft::glTF::GLTFResourceReader& reader, const Microsoft::glTF::Document& document,
                     const Microsoft::glTF::Accessor& accessor, Use use)
{
    using Microsoft::glTF::ComponentType;
    switch (accessor.componentType) {
    case ComponentType::Byte:
        use(reader.ReadBinaryData<int8_t>(document, accessor));
        return true;
    case ComponentType::UnsignedByte:
        use(reader.ReadBinaryData<uint8_t>(document, accessor));
        return true;
    case ComponentType::Short:
        use(reader.ReadBinaryData<int16_t>(document, accessor));
        return true;
    case ComponentType::UnsignedShort:
        use(reader.ReadBinaryData<uint16_t>(document, accessor));
        return true;
    case ComponentType::UnsignedInt:
        use(reader.ReadBinaryData<uint32_t>(document, accessor));
        return true;
    case ComponentType::Float:
        use(reader.ReadBinaryData<float>(document, accessor));
        return true;
    }
    return false;
}

}

#endif
