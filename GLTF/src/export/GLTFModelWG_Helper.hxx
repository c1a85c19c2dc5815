#ifndef ORBEL_GLTFMODELWG_HELPER_HXX
#define ORBEL_GLTFMODELWG_HELPER_HXX

#include <GLTF_WriterParameters.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelG_WriterHelper.hxx>

namespace orbel {
namespace internal {

// Each distinct part of the model with its name.
using GLTFModelWG_PartList = ModelG_WriterHelper::PartList;

class GLTFModelWG_Helper
{
public:
    // Meshes the B-Rep parts, feeds the chosen representations, turns the model
    // Y-up when asked (the model then refers to the turned copy) and returns its
    // distinct parts.
    static GLTFModelWG_PartList PrepareParts(ModelData_Model& model, const GLTF_WriterParameters& parameters,
                                             const ModelData_SceneGraphElementFilter& filter,
                                             const Base_ProgressStatus& progress);
};

}
}

#endif
