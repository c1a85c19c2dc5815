#ifndef ORBEL_GLTFMODELG_MATERIALCONVERTER_HXX
#define ORBEL_GLTFMODELG_MATERIALCONVERTER_HXX

#include "ModelData_Appearance.hxx"

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// Materials on import: only the base colour factor reaches the appearance.
class GLTFModelG_MaterialConverter
{
public:
    // A new appearance with the material's base colour factor, unchanged.
    static ModelData_Appearance CreateAppearance(const Microsoft::glTF::Material& material);
};

}
}

#endif
