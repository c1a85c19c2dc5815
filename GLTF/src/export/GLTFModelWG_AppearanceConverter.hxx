#ifndef ORBEL_GLTFMODELWG_APPEARANCECONVERTER_HXX
#define ORBEL_GLTFMODELWG_APPEARANCECONVERTER_HXX

#include <ModelData_Appearance.hxx>

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// Turns an appearance into a new PBR metallic-roughness material of the document.
class GLTFModelWG_AppearanceConverter
{
public:
    // Always appends a material (and, with writeTextures, its textures first) and
    // sets the primitive's material to it.
    static void Convert(const ModelData_Appearance& appearance, Microsoft::glTF::MeshPrimitive& primitive,
                        Microsoft::glTF::Document& document, bool writeTextures);
};

}
}

#endif
