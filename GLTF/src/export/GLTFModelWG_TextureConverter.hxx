#ifndef ORBEL_GLTFMODELWG_TEXTURECONVERTER_HXX
#define ORBEL_GLTFMODELWG_TEXTURECONVERTER_HXX

#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>

#include <gltfkit/GLTF.hxx>

#include <string>

namespace orbel {
namespace internal {

// Turns the file textures of a texture set into embedded images, samplers and
// textures of the document, and fills the material's texture slots.
class GLTFModelWG_TextureConverter
{
public:
    // False, with nothing appended, for a set without textures; true otherwise.
    static bool Convert(const ModelData_TextureSet& textureSet, Microsoft::glTF::Document& document,
                        Microsoft::glTF::Material& material);

    // Appends a sampler made from the parameters and returns its id.
    static std::string CreateSampler(const ModelData_TextureParameters& parameters,
                                     Microsoft::glTF::Document& document);

    // The file's bytes as a data URI, or the path itself when the file cannot be
    // read. False, with the image untouched, for an empty file: it has no image.
    static bool SetImageUri(const Base_UTF16String& path, Microsoft::glTF::Image& image);
};

}
}

#endif
