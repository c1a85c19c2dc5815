#ifndef ORBEL_GLTFMODELG_TEXTURECONVERTER_HXX
#define ORBEL_GLTFMODELG_TEXTURECONVERTER_HXX

#include "GLTFBase_ParseState.hxx"

#include "ModelData_Appearance.hxx"

namespace orbel {
namespace internal {

// Texture slots of a material on import. An image without a file of its own is
// written to a temporary file that lives exactly as long as its texture.
class GLTFModelG_TextureConverter
{
public:
    // Gives the appearance a texture set with the base colour, emissive and
    // occlusion textures, in that order. Unknown ids, unreadable or undecodable
    // images throw; textures made before the failure are released with their files.
    static void Convert(const Microsoft::glTF::Material& material, const GLTFBase_ParseState& state,
                        ModelData_Appearance& appearance);
};

}
}

#endif
