#ifndef ORBEL_MODELDATA_BREPREPRESENTATION_HXX
#define ORBEL_MODELDATA_BREPREPRESENTATION_HXX

#include "ModelData_Representation.hxx"

#include <TopoDS_Shape.hxx>

namespace orbel {

namespace internal {
class ModelData_BRepRepresentationImpl;
}

// Boundary representation of a part. Null by default.
class ModelData_BRepRepresentation : public ModelData_Representation
{
public:
    ModelData_BRepRepresentation() noexcept = default;
    explicit ModelData_BRepRepresentation(const TopoDS_Shape& shape);

    // A null shape for a null handle.
    const TopoDS_Shape& Shape() const;

    static Base_TypeId GetTypeId();
    static ModelData_BRepRepresentation Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_BRepRepresentation(internal::ModelData_BRepRepresentationImpl* impl) noexcept;
};

}

#endif
