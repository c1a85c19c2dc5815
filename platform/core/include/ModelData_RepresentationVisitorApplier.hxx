#ifndef ORBEL_MODELDATA_REPRESENTATIONVISITORAPPLIER_HXX
#define ORBEL_MODELDATA_REPRESENTATIONVISITORAPPLIER_HXX

#include "Base_ProgressStatus.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_RepresentationSelector.hxx"
#include "ModelData_RepresentationVisitor.hxx"
#include "ModelData_SceneGraphElementFilter.hxx"

#include <memory>

namespace orbel {

class ModelData_RepresentationVisitorApplier
{
public:
    // Hands the representation that the selector picks in each distinct part
    // the filter accepts, in first-met order, to the visitor. Parts without
    // a pick are skipped; the visitor's exceptions pass out. The flag is not
    // used and progress is not reported.
    static void Apply(ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                      ModelData_RepresentationVisitor& visitor,
                      const std::shared_ptr<ModelData_RepresentationSelector>& selector, bool flag,
                      const Base_ProgressStatus& progress);
};

}

#endif
