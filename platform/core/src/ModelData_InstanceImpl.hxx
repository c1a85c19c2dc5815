/*
 * Stores what an instance refers to and where it is placed.
 */
#ifndef ORBEL_MODELDATA_INSTANCEIMPL_HXX
#define ORBEL_MODELDATA_INSTANCEIMPL_HXX

#include "ModelData_Instance.hxx"
#include "ModelData_SceneGraphElementImpl.hxx"
#include "ModelData_Transformation.hxx"

namespace orbel {
namespace internal {

class ModelData_InstanceImpl : public ModelData_SceneGraphElementImpl
{
public:
    using ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl;

    Base_TypeId TypeId() const override { return ModelData_Instance::GetTypeId(); }

    const ModelData_SceneGraphElement& Reference() const noexcept { return myReference; }
    // Does no checking of its own; the instance handle has to reject references to other instances
    // before calling it.
    void SetReference(const ModelData_SceneGraphElement& reference) { myReference = reference; }

    const ModelData_Transformation& Transformation() const noexcept { return myTransformation; }
    void SetTransformation(const ModelData_Transformation& t) noexcept { myTransformation = t; }

private:
    // Being a handle, it keeps the referenced element alive, and several instances can share one
    // element.
    ModelData_SceneGraphElement myReference;
    // Belongs to this instance alone, so moving it leaves other instances of the same element
    // where they are.
    ModelData_Transformation myTransformation;
};

}
}

#endif
