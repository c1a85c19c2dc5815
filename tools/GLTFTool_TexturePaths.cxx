/*
 * Rewrites the relative paths of file textures in place so that they start at a given folder.
 * Resolve passes over null appearances and null texture sets, and each texture's path is
 * percent-decoded before it is tested and joined.
 */
#include "GLTFTool_TexturePaths.hxx"

#include <ModelData_FileTexture.hxx>
#include <ModelData_TextureSet.hxx>

#include <cctype>

using namespace orbel;

namespace {

const char PercentSign = '%';
const int HexadecimalBase = 16;
const size_t EscapeLength = 3;

void ResolveTexture(const ModelData_Texture& texture, const std::filesystem::path& folder)
{
    ModelData_FileTexture file = ModelData_FileTexture::Cast(texture);
    // Textures of other kinds cast to null, and an empty path is left alone because joining it
    // would name the folder itself.
    if (file.IsNull() || file.FilePath().IsEmpty()) {
        return;
    }
    const std::filesystem::path path(GLTFTool_TexturePaths::PercentDecoded(file.FilePath().ToUTF8().Data()));
    if (path.is_relative()) {
        file.SetFilePath(Base_UTF16String((folder / path).string()));
    }
}

}

void GLTFTool_TexturePaths::Resolve(const std::vector<ModelData_Appearance>& appearances,
                                    const std::filesystem::path& folder)
{
    for (const ModelData_Appearance& appearance : appearances) {
        if (appearance.IsNull()) {
            continue;
        }
        const ModelData_TextureSet textures = appearance.TextureSet();
        for (size_t i = 0; !textures.IsNull() && i < textures.NumberOfTextures(); ++i) {
            ResolveTexture(textures.Texture(i), folder);
        }
    }
}

std::string GLTFTool_TexturePaths::PercentDecoded(const std::string& text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test comes first and keeps both digits inside the text: in "a%2", 1 + 3
        // exceeds 3, so the "%" is copied.
        const bool escape = text[i] == PercentSign && i + EscapeLength <= text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]));
        if (escape) {
            // "%20" becomes byte 32, a space. Decoding happens once, so "%2520" gives "%20".
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, HexadecimalBase));
            i += EscapeLength - 1;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}
