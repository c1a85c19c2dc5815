#ifndef ORBEL_GLTFBASE_CONSTANTS_HXX
#define ORBEL_GLTFBASE_CONSTANTS_HXX

#include "GLTFBase_Helper.hxx"

#include "Base_UTF16String.hxx"

#include <cstdint>

namespace orbel {
namespace internal {

// Values shared by import and export, built once when the module is loaded.
class GLTFBase_Constants
{
public:
    // Prefix of every inline buffer and image the module creates.
    static const GLTFBase_ByteString DataUriPrefix;
    // Marker after which the payload of a base64 data URI starts.
    static const char* const Base64Marker;
    // Scheme that starts every data URI.
    static const char* const DataUriScheme;

    // File extensions without their dot.
    static const Base_UTF16String GltfExtension;
    static const Base_UTF16String GlbExtension;

    // Component counts of the accessor types VEC2, VEC3 and VEC4.
    static const uint8_t Vec2ComponentCount;
    static const uint8_t Vec3ComponentCount;
    static const uint8_t Vec4ComponentCount;

    // Model units per glTF metre.
    static constexpr double LengthFactor = 1000.0;
};

}
}

#endif
