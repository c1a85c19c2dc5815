#include "ModelData_RepresentationTouchVisitor.hxx"

#include "ModelData_PolyRepresentation.hxx"

namespace orbel {

void ModelData_RepresentationTouchVisitor::operator()(const ModelData_PolyRepresentation& representation)
{
    representation.Get();
}

void ModelData_RepresentationTouchVisitor::operator()(const ModelData_BRepRepresentation&)
{
    // The shape is held in full; nothing is produced on demand.
}

}
