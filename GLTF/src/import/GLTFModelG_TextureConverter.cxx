#include "GLTFModelG_TextureConverter.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFBase_Helper.hxx"

#include "Base_Helper.hxx"
#include "Base_Uuid.hxx"
#include "ModelData_FileTexture.hxx"
#include "ModelData_FileTextureImpl.hxx"
#include "ModelData_TextureSet.hxx"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace orbel {
namespace internal {

namespace {

using namespace Microsoft::glTF;

const char* const TemporaryImageExtension = ".png";
constexpr mode_t PrivateFileMode = 0600;

// A file texture whose image lives in a temporary file made for it; the file goes
// with the texture.
class TemporaryImageTexture : public ModelData_FileTextureImpl
{
public:
    explicit TemporaryImageTexture(std::string path)
        : myTemporaryPath(std::move(path))
    { }

    ~TemporaryImageTexture() override { std::remove(myTemporaryPath.c_str()); }

private:
    std::string myTemporaryPath;
};

std::string MakeTemporaryPath()
{
    return std::string(Base_Helper::ORBELTempPath().ToUTF8().Data()) +
        Base_Uuid::CreateRandom().ToString().ToUTF8().Data() + TemporaryImageExtension;
}

// Writes every byte or reports failure; a signal-free short write (a full disk, a
// file size limit) ends the loop with an error.
bool WriteAll(int descriptor, const char* bytes, size_t count)
{
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// A new private file holding exactly the bytes; nothing is left behind when it
// cannot be made or fully written.
bool WriteNewFile(const std::string& path, const char* bytes, size_t count)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PrivateFileMode);
    if (descriptor < 0) {
        return false;
    }
    const bool written = WriteAll(descriptor, bytes, count);
    const bool closed = close(descriptor) == 0;
    if (!written || !closed) {
        unlink(path.c_str());
        return false;
    }
    return true;
}

// The bytes are in hand before the file is made, so a failed read leaves no file;
// a temporary folder that is not safe to use, or a file that cannot be written in
// full, gives no texture.
ModelData_Texture MakeTemporaryTexture(ModelData_TextureType type, const char* bytes, size_t count)
{
    if (!Base_Helper::CreateORBELTempPath()) {
        return ModelData_Texture();
    }
    const std::string path = MakeTemporaryPath();
    if (!WriteNewFile(path, bytes, count)) {
        return ModelData_Texture();
    }
    try {
        auto* impl = new TemporaryImageTexture(path);
        const ModelData_FileTexture texture(impl);
        impl->SetType(type);
        impl->SetFilePath(Base_UTF16String(path.c_str()));
        return texture;
    } catch (...) {
        unlink(path.c_str());
        throw;
    }
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Null when the image's texture cannot be made from what the file gives.
ModelData_Texture MakeTexture(const Image& image, ModelData_TextureType type, const GLTFBase_ParseState& state)
{
    if (image.uri.empty()) {
        if (!state.resourceReader) {
            throw GLTFException("No resource reader for image " + image.id);
        }
        const std::vector<uint8_t> bytes = state.resourceReader->ReadBinaryData(state.document, image);
        return MakeTemporaryTexture(type, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    if (StartsWith(image.uri, GLTFBase_Constants::DataUriScheme)) {
        const size_t marker = image.uri.find(GLTFBase_Constants::Base64Marker);
        if (marker == std::string::npos) {
            return ModelData_Texture();
        }
        const size_t payload = marker + std::char_traits<char>::length(GLTFBase_Constants::Base64Marker);
        const GLTFBase_ByteString bytes =
            GLTFBase_Helper::DecodeBase64(image.uri.data() + payload, image.uri.size() - payload);
        return MakeTemporaryTexture(type, bytes.data(), bytes.size());
    }
    ModelData_FileTexture texture;
    texture.SetFilePath(Base_UTF16String(image.uri.c_str()));
    texture.SetName(Base_UTF16String(image.name.c_str()));
    texture.SetType(type);
    return texture;
}

void ConvertTexture(const std::string& textureId, ModelData_TextureType type, ModelData_TextureSet& set,
                    const GLTFBase_ParseState& state)
{
    if (textureId.empty()) {
        return;
    }
    const Texture& texture = state.document.textures.Get(textureId);
    if (texture.source.empty()) {
        return;
    }
    const ModelData_Texture made = MakeTexture(state.document.images.Get(texture.source), type, state);
    if (!made.IsNull()) {
        set.Add(made);
    }
}

}

void GLTFModelG_TextureConverter::Convert(const Material& material, const GLTFBase_ParseState& state,
                                          ModelData_Appearance& appearance)
{
    ModelData_TextureSet set;
    ConvertTexture(material.pbrMetallicRoughness.baseColorTexture.index, ModelData_TT_BaseColor, set, state);
    ConvertTexture(material.emissiveTexture.index, ModelData_TT_Emissive, set, state);
    ConvertTexture(material.occlusionTexture.index, ModelData_TT_Occlusion, set, state);
    appearance.SetTextureSet(set);
}

}
}
