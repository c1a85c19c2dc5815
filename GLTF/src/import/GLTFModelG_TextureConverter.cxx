#include "GLTFModelG_TextureConverter.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFBase_Helper.hxx"

#include "Base_Helper.hxx"
#include "Base_Uuid.hxx"
#include "ModelData_FileTexture.hxx"
#include "ModelData_FileTextureImpl.hxx"
#include "ModelData_TextureSet.hxx"

#include <cstdio>
#include <fstream>
#include <string>

namespace orbel {
namespace internal {

namespace {

using namespace Microsoft::glTF;

const char* const TemporaryImageExtension = ".png";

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

// The bytes are in hand before the file is made, so a failed read leaves no file.
ModelData_FileTexture MakeTemporaryTexture(ModelData_TextureType type, const char* bytes, size_t count)
{
    const std::string path = MakeTemporaryPath();
    auto* impl = new TemporaryImageTexture(path);
    impl->SetType(type);
    impl->SetFilePath(Base_UTF16String(path.c_str()));
    const ModelData_FileTexture texture(impl);
    Base_Helper::CreateORBELTempPath();
    std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
    file.write(bytes, static_cast<std::streamsize>(count));
    return texture;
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
