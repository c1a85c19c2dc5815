/*
 * Stores the state behind a model handle: the root elements in the order they were added, and the
 * units.
 */
#ifndef ORBEL_MODELDATA_MODELIMPL_HXX
#define ORBEL_MODELDATA_MODELIMPL_HXX

#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_Model.hxx"

#include <vector>

namespace orbel {
namespace internal {

class ModelData_ModelImpl : public ModelData_BaseObjectImpl
{
public:
    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;

    Base_TypeId TypeId() const override { return ModelData_Model::GetTypeId(); }

    std::vector<ModelData_SceneGraphElement> Roots;
    // Both unit defaults equal what ModelData_Model returns for a null handle, so change them in
    // both places.
    Base_LengthUnit LengthUnit = Base_LU_Undefined;
    Base_AngleUnit AngleUnit = Base_AU_Radians;
};

}
}

#endif
