/*
 * Builds both extension lists from the shared constants, passing each through WithDot, so "gltf"
 * becomes ".gltf". The lists hold the same two entries in opposite order.
 */
#include "GLTFBase_FileFormatRecognizer.hxx"

#include "GLTFBase_Constants.hxx"

namespace orbel {
namespace internal {

namespace {

// The recognizer lists extensions with their dot, the module constants without.
Base_CoreString WithDot(const Base_UTF16String& extension)
{
    // The local keeps the UTF-8 bytes alive while the pointer and size below are used.
    const Base_String text = extension.ToUTF8();
    return Base_CoreString(".") + Base_CoreString(text.Data(), text.Size());
}

}

Base_FileFormatRecognizer::ExtensionList GLTFBase_FileFormatRecognizer::ExtensionsToRead() const
{
    return {WithDot(GLTFBase_Constants::GltfExtension), WithDot(GLTFBase_Constants::GlbExtension)};
}

Base_FileFormatRecognizer::ExtensionList GLTFBase_FileFormatRecognizer::ExtensionsToWrite() const
{
    return {WithDot(GLTFBase_Constants::GlbExtension), WithDot(GLTFBase_Constants::GltfExtension)};
}

GLTFBase_FileFormatRecognizer::~GLTFBase_FileFormatRecognizer() = default;

}
}
