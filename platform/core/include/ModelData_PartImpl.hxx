#ifndef ORBEL_MODELDATA_PARTIMPL_HXX
#define ORBEL_MODELDATA_PARTIMPL_HXX

#include "ModelData_Representation.hxx"
#include "ModelData_RepresentationSelector.hxx"
#include "ModelData_SceneGraphElementImpl.hxx"

#include <memory>
#include <vector>

namespace orbel {
namespace internal {

class ModelData_PartImpl : public ModelData_SceneGraphElementImpl
{
public:
    using ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl;

    Base_TypeId TypeId() const override;

    // What the selector picks for this part; null for a null selector.
    ModelData_Representation Representation(const std::shared_ptr<ModelData_RepresentationSelector>& selector) const;

    const std::vector<ModelData_Representation>& Representations() const noexcept { return myRepresentations; }
    void AddRepresentation(const ModelData_Representation& representation);

private:
    std::vector<ModelData_Representation> myRepresentations;
};

}
}

#endif
