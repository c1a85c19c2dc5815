/*
 * Runs a visitor over one representation for each collected part. The collector gathers parts from
 * the model using the filter, the selector picks a representation of each part, and its type id
 * decides which visitor overload receives it.
 */
#include "ModelData_RepresentationVisitorApplier.hxx"

#include "ModelAlgo_PartCollector.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_PartImpl.hxx"
#include "ModelData_PolyRepresentation.hxx"

namespace orbel {

void ModelData_RepresentationVisitorApplier::Apply(ModelData_Model& model,
                                                   const ModelData_SceneGraphElementFilter& filter,
                                                   ModelData_RepresentationVisitor& visitor,
                                                   const std::shared_ptr<ModelData_RepresentationSelector>& selector,
                                                   bool /*flag*/, const Base_ProgressStatus& /*progress*/)
{
    const bool unique = true;
    for (const ModelData_Part& part : internal::ModelAlgo_PartCollector::Collect(model, filter, unique)) {
        // With a null selector this is a default-constructed representation, and the part's own
        // list is not consulted.
        const ModelData_Representation picked = part.Impl<internal::ModelData_PartImpl>()->Representation(selector);
        // The visitor takes concrete types, so the picked handle is cast to match its type id; a
        // type id that fits neither branch means no call for that part.
        if (picked.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
            visitor(ModelData_PolyRepresentation::Cast(picked));
        } else if (picked.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
            visitor(ModelData_BRepRepresentation::Cast(picked));
        }
    }
}

}
