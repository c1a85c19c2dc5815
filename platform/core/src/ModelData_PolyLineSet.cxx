/*
 * Stores polylines and gives checked access to their points by polyline index and vertex index.
 * The checks build on each other: Coordinate() asks NumberOfVertices(), which asks
 * NumberOfPolyLines(), which is 0 for a null set. A bad index or a null set therefore throws
 * std::out_of_range before any point is read.
 */
#include "ModelData_PolyLineSet.hxx"

#include "ModelData_PolyLineSetImpl.hxx"

#include <stdexcept>

namespace orbel {

namespace {

char theTypeTag;

}

ModelData_PolyLineSet::ModelData_PolyLineSet()
    : ModelData_PolyLineSet(new internal::ModelData_PolyLineSetImpl)
{ }

ModelData_PolyLineSet::ModelData_PolyLineSet(internal::ModelData_PolyLineSetImpl* impl) noexcept
    : ModelData_PolyVertexSet(impl)
{ }

internal::ModelData_PolyLineSetImpl* ModelData_PolyLineSet::SetImpl() const
{
    return static_cast<internal::ModelData_PolyLineSetImpl*>(ModifiableImpl());
}

void ModelData_PolyLineSet::AddPolyLine(const ModelData_Point* points, int n)
{
    internal::ModelData_PolyLineSetImpl* impl = SetImpl();
    // Zero points are accepted, even with a null pointer, and add an empty polyline that still
    // takes up an index.
    if (n < 0 || (n > 0 && !points)) {
        throw std::invalid_argument("A polyline needs a non-negative number of points");
    }
    // The points are copied, so the caller may reuse or free its array afterwards.
    impl->AddPolyLine(std::vector<ModelData_Point>(points, points + n));
}

int ModelData_PolyLineSet::NumberOfPolyLines() const
{
    return IsNull() ? 0 : static_cast<int>(SetImpl()->PolyLines().size());
}

int ModelData_PolyLineSet::NumberOfVertices(int i) const
{
    if (i < 0 || i >= NumberOfPolyLines()) {
        throw std::out_of_range("Polyline index out of range");
    }
    return static_cast<int>(SetImpl()->PolyLines()[static_cast<size_t>(i)].size());
}

ModelData_Point ModelData_PolyLineSet::Coordinate(int i, int j) const
{
    // NumberOfVertices(i) throws for a bad i, so both indices are valid past this test. With
    // polylines of 3 and 2 points, (1, 1) passes, while (1, 2) throws because j must be below 2.
    if (j < 0 || j >= NumberOfVertices(i)) {
        throw std::out_of_range("Polyline vertex index out of range");
    }
    return SetImpl()->PolyLines()[static_cast<size_t>(i)][static_cast<size_t>(j)];
}

Base_TypeId ModelData_PolyLineSet::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_PolyLineSet ModelData_PolyLineSet::Cast(const ModelData_BaseObject& object)
{
    return ModelData_PolyLineSet(object.Impl<internal::ModelData_PolyLineSetImpl>());
}

}
