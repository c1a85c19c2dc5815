/*
 * Picks a part's first boundary representation, in the part's own order.
 */
#include "ModelData_BRepRepresentationSelector.hxx"

#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_Part.hxx"

namespace orbel {

ModelData_Representation ModelData_BRepRepresentationSelector::Select(const ModelData_Part& part) const
{
    for (size_t i = 0; i < part.NumberOfRepresentations(); ++i) {
        ModelData_Representation representation = part.Representation(i);
        if (representation.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
            return representation;
        }
    }
    // Reached when nothing matches, including for a part with no representations.
    return ModelData_Representation();
}

}
