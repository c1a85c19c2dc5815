/*
 * Picks the first representation of a part, in index order, whose type id is the polygonal one,
 * and does so without asking for its shapes. If there is none, the result is a default-constructed
 * representation.
 */
#include "ModelData_PolyRepresentationSelector.hxx"

#include "ModelData_Part.hxx"
#include "ModelData_PolyRepresentation.hxx"

namespace orbel {

ModelData_Representation ModelData_PolyRepresentationSelector::Select(const ModelData_Part& part) const
{
    for (size_t i = 0; i < part.NumberOfRepresentations(); ++i) {
        ModelData_Representation representation = part.Representation(i);
        if (representation.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
            return representation;
        }
    }
    return ModelData_Representation();
}

}
