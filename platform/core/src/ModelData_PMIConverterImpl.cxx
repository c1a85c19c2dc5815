/*
 * Turns the graphical elements of a PMI table into a new part with a single polygonal
 * representation.
 */
#include "ModelData_PMIConverterImpl.hxx"

#include "ModelAlgo_PolyVertexSetCopier.hxx"
#include "ModelData_PolyRepresentation.hxx"

namespace orbel {
namespace internal {

void ModelData_PMIConverterImpl::Convert(const ModelData_PMITable& table, ModelData_Part& part)
{
    const size_t count = table.NumberOfGraphicalElements();
    // A table without graphics leaves the caller's part as it was.
    if (count == 0) {
        return;
    }
    const ModelAlgo_PolyVertexSetCopier copier;
    ModelData_PolyRepresentation graphics;
    for (size_t i = 0; i < count; ++i) {
        graphics.Add(copier.Copy(table.GraphicalElement(i)));
    }
    // The new part is completed before the assignment, so an exception on the way leaves the
    // caller's part untouched.
    ModelData_Part converted(table.Name());
    converted.AddRepresentation(graphics);
    part = converted;
}

}
}
