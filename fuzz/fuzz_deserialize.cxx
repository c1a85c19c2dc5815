// Deserializes any text as a glTF document with the KHR extension handlers.
// Parse and validation failures are the kit's documented answer; anything else
// (another exception, a sanitizer report, a hang) is a finding.

#include <gltfkit/Deserialize.hxx>
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/KHRExtensions.hxx>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Microsoft::glTF::ExtensionDeserializer extensions =
        Microsoft::glTF::KHR::GetKHRExtensionDeserializer();
    try {
        Microsoft::glTF::Deserialize(std::string(reinterpret_cast<const char*>(data), size), extensions);
    } catch (const Microsoft::glTF::GLTFException&) {
    }
    return 0;
}
