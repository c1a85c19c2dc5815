/*
 * Stores a part's representations and lets a selector choose among them; without a selector the
 * result is a default-constructed representation.
 */
#include "ModelData_PartImpl.hxx"

#include "ModelData_Part.hxx"

namespace orbel {
namespace internal {

Base_TypeId ModelData_PartImpl::TypeId() const
{
    return ModelData_Part::GetTypeId();
}

ModelData_Representation
ModelData_PartImpl::Representation(const std::shared_ptr<ModelData_RepresentationSelector>& selector) const
{
    if (!selector) {
        return ModelData_Representation();
    }
    // The selector works on a part handle, whose constructor takes a non-const pointer, hence the
    // cast.
    return selector->Select(ModelData_Part(const_cast<ModelData_PartImpl*>(this)));
}

void ModelData_PartImpl::AddRepresentation(const ModelData_Representation& representation)
{
    myRepresentations.push_back(representation);
}

}
}
