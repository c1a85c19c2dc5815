/*
 * Stores an assembly's instances in the order they were added.
 */
#ifndef ORBEL_MODELDATA_ASSEMBLYIMPL_HXX
#define ORBEL_MODELDATA_ASSEMBLYIMPL_HXX

#include "ModelData_Assembly.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_SceneGraphElementImpl.hxx"

#include <vector>

namespace orbel {
namespace internal {

class ModelData_AssemblyImpl : public ModelData_SceneGraphElementImpl
{
public:
    using ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl;

    Base_TypeId TypeId() const override { return ModelData_Assembly::GetTypeId(); }

    // Adding an instance may reallocate the vector, so iterators and element references taken from
    // it must not be kept across AddInstance.
    const std::vector<ModelData_Instance>& Instances() const noexcept { return myInstances; }
    // Duplicates are kept, and null instances are filtered out by the handle's AddInstance, not
    // here.
    void AddInstance(const ModelData_Instance& instance) { myInstances.push_back(instance); }

private:
    std::vector<ModelData_Instance> myInstances;
};

}
}

#endif
