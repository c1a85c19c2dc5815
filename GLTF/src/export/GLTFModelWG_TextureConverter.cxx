/*
 * Translates texture settings and image files into glTF objects. Convert sends a visitor through
 * the texture set, and that visitor calls back into SetImageUri for the image and CreateSampler
 * for the wrap modes and filters. Image files that can be opened are embedded as base64 data URIs,
 * with a media type chosen from their first bytes and not from the file name.
 */
#include "GLTFModelWG_TextureConverter.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFBase_Helper.hxx"
#include "GLTFModelWG_TextureVisitor.hxx"

#include <Base_IFStream.hxx>

#include <cstring>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::MagFilter;
using Microsoft::glTF::MinFilter;
using Microsoft::glTF::WrapMode;

// Core wrap modes and filters (the values of ModelData_TextureParameters).
const int ClampWrap = 0;
const int MirroredRepeatWrap = 2;
const int LinearMagnification = 1;
const int NearestMinification = 0;
const int NearestMipmapNearestMinification = 1;
const int NearestMipmapLinearMinification = 2;
const int LinearMipmapNearestMinification = 4;
const int LinearMipmapLinearMinification = 5;

// An embedded image declares the media type of its content where its signature tells it.
const unsigned char PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const unsigned char JpegSignature[] = {0xFF, 0xD8, 0xFF};
const char PngDataUriPrefix[] = "data:image/png;base64,";
const char JpegDataUriPrefix[] = "data:image/jpeg;base64,";

// A mode without a case of its own becomes Repeat, which is also glTF's default.
WrapMode Wrap(int mode)
{
    switch (mode) {
    case ClampWrap:
        return WrapMode::ClampToEdge;
    case MirroredRepeatWrap:
        return WrapMode::MirroredRepeat;
    default:
        return WrapMode::Repeat;
    }
}

MagFilter Magnification(int filter)
{
    return filter == LinearMagnification ? MagFilter::Linear : MagFilter::Nearest;
}

// Values without a case, such as 3, become plain Linear, which needs no mipmaps.
MinFilter Minification(int filter)
{
    switch (filter) {
    case NearestMinification:
        return MinFilter::Nearest;
    case NearestMipmapNearestMinification:
        return MinFilter::NearestMipmapNearest;
    case NearestMipmapLinearMinification:
        return MinFilter::NearestMipmapLinear;
    case LinearMipmapNearestMinification:
        return MinFilter::LinearMipmapNearest;
    case LinearMipmapLinearMinification:
        return MinFilter::LinearMipmapLinear;
    default:
        return MinFilter::Linear;
    }
}

template <size_t N>
bool StartsWith(const char* data, size_t size, const unsigned char (&signature)[N])
{
    // The size is tested first, so that memcmp cannot read past the end of a short file: 5 bytes
    // fail against the 8 of the PNG signature without being compared.
    return size >= N && std::memcmp(data, signature, N) == 0;
}

const char* DataUriPrefixFor(const char* data, size_t size)
{
    if (StartsWith(data, size, PngSignature)) {
        return PngDataUriPrefix;
    }
    if (StartsWith(data, size, JpegSignature)) {
        return JpegDataUriPrefix;
    }
    // Content with neither signature is still embedded, under the general prefix.
    return GLTFBase_Constants::DataUriPrefix.c_str();
}

}

bool GLTFModelWG_TextureConverter::Convert(const ModelData_TextureSet& textureSet, Microsoft::glTF::Document& document,
                                           Microsoft::glTF::Material& material)
{
    if (textureSet.NumberOfTextures() == 0) {
        return false;
    }
    // The visitor appends to the document and fills the slots of the material while Accept runs,
    // so nothing is left to copy afterwards.
    GLTFModelWG_TextureVisitor visitor(document, material);
    textureSet.Accept(visitor);
    return true;
}

// Each call appends a sampler, even if an equal one exists. The core values are cast to int
// because the constants they are compared with are plain integers.
std::string GLTFModelWG_TextureConverter::CreateSampler(const ModelData_TextureParameters& parameters,
                                                        Microsoft::glTF::Document& document)
{
    Microsoft::glTF::Sampler sampler;
    sampler.wrapS = Wrap(static_cast<int>(parameters.WrapModeU()));
    sampler.wrapT = Wrap(static_cast<int>(parameters.WrapModeV()));
    sampler.magFilter = Magnification(static_cast<int>(parameters.MagnificationFilter()));
    sampler.minFilter = Minification(static_cast<int>(parameters.MinificationFilter()));
    return document.samplers.Append(std::move(sampler), Microsoft::glTF::AppendIdPolicy::GenerateOnEmpty).id;
}

bool GLTFModelWG_TextureConverter::SetImageUri(const Base_UTF16String& path, Microsoft::glTF::Image& image)
{
    // Read, not mapped: a file that shrinks meanwhile cannot fault the process.
    const Base_IFStream file(path, false);
    // The image then refers to the file by its path, and the result is still true because the
    // image has a uri.
    if (!file.IsOpen()) {
        image.uri = path.ToUTF8().Data();
        return true;
    }
    const char* data = file.MMapData();
    const size_t size = file.MMapSize();
    // Tested before the image is touched, so that the caller can drop it without having appended
    // anything.
    if (size == 0) {
        return false;
    }
    const auto text = GLTFBase_Helper::EncodeBase64(data, size);
    // Reserves the full length, so the encoded text is not moved again when appended. 3000 bytes
    // of PNG give 4000 base64 characters, 4022 with the prefix of 22.
    image.uri.reserve(std::strlen(DataUriPrefixFor(data, size)) + text.size());
    image.uri = DataUriPrefixFor(data, size);
    image.uri.append(text.data(), text.size());
    return true;
}

}
}
