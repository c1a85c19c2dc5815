/*
 * Wraps a boundary shape as a representation that can be handled through the common base type and
 * recovered with Cast.
 */
#include "ModelData_BRepRepresentation.hxx"

#include "ModelData_BRepRepresentationImpl.hxx"

namespace orbel {

namespace {
char theTypeTag;
// Shape returns a reference, so a null handle needs an object that outlives the call to refer to.
const TopoDS_Shape theNullShape;
}

ModelData_BRepRepresentation::ModelData_BRepRepresentation(const TopoDS_Shape& shape)
    : ModelData_Representation(new internal::ModelData_BRepRepresentationImpl(shape))
{ }

ModelData_BRepRepresentation::ModelData_BRepRepresentation(internal::ModelData_BRepRepresentationImpl* impl) noexcept
    : ModelData_Representation(impl)
{ }

// For a non-null handle the reference points into the implementation, so it must not outlive the
// last handle to it.
const TopoDS_Shape& ModelData_BRepRepresentation::Shape() const
{
    const auto* impl = Impl<internal::ModelData_BRepRepresentationImpl>();
    return impl ? impl->Shape() : theNullShape;
}

Base_TypeId ModelData_BRepRepresentation::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_BRepRepresentation ModelData_BRepRepresentation::Cast(const ModelData_BaseObject& object)
{
    return ModelData_BRepRepresentation(object.Impl<internal::ModelData_BRepRepresentationImpl>());
}

}
