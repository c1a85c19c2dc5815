/*
 * Wraps a representation's implementation object in a handle, either directly or, in Cast(), from
 * the pointer that a general object yields for that type.
 */
#include "ModelData_Representation.hxx"

#include "ModelData_RepresentationImpl.hxx"

namespace orbel {

ModelData_Representation::ModelData_Representation(internal::ModelData_RepresentationImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

ModelData_Representation ModelData_Representation::Cast(const ModelData_BaseObject& object)
{
    return ModelData_Representation(object.Impl<internal::ModelData_RepresentationImpl>());
}

}
