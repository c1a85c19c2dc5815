/*
 * Defines the values that are not compile-time constants in the header. The component counts are
 * taken from gltfkit's accessor types, so they agree with the kit's own layout.
 */
#include "GLTFBase_Constants.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// Must begin with DataUriScheme and contain Base64Marker right before the payload, or code
// searching for those would not recognize it.
const GLTFBase_ByteString GLTFBase_Constants::DataUriPrefix = "data:application/octet-stream;base64,";
const char* const GLTFBase_Constants::Base64Marker = "base64,";
const char* const GLTFBase_Constants::DataUriScheme = "data:";

const Base_UTF16String GLTFBase_Constants::GltfExtension("gltf");
const Base_UTF16String GLTFBase_Constants::GlbExtension("glb");

const uint8_t GLTFBase_Constants::Vec2ComponentCount =
    Microsoft::glTF::Accessor::GetTypeCount(Microsoft::glTF::AccessorType::Vec2);
const uint8_t GLTFBase_Constants::Vec3ComponentCount =
    Microsoft::glTF::Accessor::GetTypeCount(Microsoft::glTF::AccessorType::Vec3);
const uint8_t GLTFBase_Constants::Vec4ComponentCount =
    Microsoft::glTF::Accessor::GetTypeCount(Microsoft::glTF::AccessorType::Vec4);

}
}
