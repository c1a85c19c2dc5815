/*
 * Keeps the shape behind a boundary representation handle, fixed at construction because there is
 * no setter.
 */
#ifndef ORBEL_MODELDATA_BREPREPRESENTATIONIMPL_HXX
#define ORBEL_MODELDATA_BREPREPRESENTATIONIMPL_HXX

#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_RepresentationImpl.hxx"

#include <TopoDS_Shape.hxx>

namespace orbel {
namespace internal {

class ModelData_BRepRepresentationImpl : public ModelData_RepresentationImpl
{
public:
    // A null TopoDS_Shape is accepted and stored as it is, so a non-null representation can still
    // hold a null shape.
    explicit ModelData_BRepRepresentationImpl(const TopoDS_Shape& shape)
        : myShape(shape)
    { }

    Base_TypeId TypeId() const override { return ModelData_BRepRepresentation::GetTypeId(); }
    const TopoDS_Shape& Shape() const noexcept { return myShape; }

private:
    TopoDS_Shape myShape;
};

}
}

#endif
