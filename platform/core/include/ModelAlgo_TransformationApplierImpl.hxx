#ifndef ORBEL_MODELALGO_TRANSFORMATIONAPPLIERIMPL_HXX
#define ORBEL_MODELALGO_TRANSFORMATIONAPPLIERIMPL_HXX

#include "ModelData_Model.hxx"
#include "ModelData_RepresentationSelector.hxx"

#include <memory>

namespace orbel {

class ModelAlgo_TransformationApplierImpl
{
public:
    // A new model turned from Z up to Y up, (x, y, z) -> (x, z, -y). The
    // scene graph is copied with its sharing; each part holds a turned copy
    // of the poly representation the selector picks, and instance placements
    // are conjugated by the turn. The given model is not changed. A scene
    // graph with a cycle throws std::invalid_argument.
    static ModelData_Model ApplyOYAsAxisNormal(const ModelData_Model& model,
                                               const std::shared_ptr<ModelData_RepresentationSelector>& selector);
};

}

#endif
