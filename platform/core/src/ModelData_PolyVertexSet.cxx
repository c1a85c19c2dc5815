/*
 * Provides what vertex sets have in common, a vertex count and an appearance. The count comes from
 * a virtual call, so each kind of set supplies its own, and a null set reads as empty with a
 * default appearance.
 */
#include "ModelData_PolyVertexSet.hxx"

#include "ModelData_PolyVertexSetImpl.hxx"

namespace orbel {

namespace {

const internal::ModelData_PolyVertexSetImpl* SetImpl(const ModelData_PolyVertexSet& set)
{
    // The cast is unchecked and relies on the constructor accepting nothing but vertex set
    // implementations.
    return static_cast<const internal::ModelData_PolyVertexSetImpl*>(set.Impl());
}

}

ModelData_PolyVertexSet::ModelData_PolyVertexSet(internal::ModelData_PolyVertexSetImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

int ModelData_PolyVertexSet::NumberOfVertices() const
{
    return IsNull() ? 0 : SetImpl(*this)->NumberOfVertices();
}

bool ModelData_PolyVertexSet::IsEmpty() const
{
    // Vertices decide, not shapes: a polyline set that holds just polylines of zero points is
    // empty too.
    return NumberOfVertices() == 0;
}

ModelData_Appearance ModelData_PolyVertexSet::Appearance() const
{
    return IsNull() ? ModelData_Appearance() : SetImpl(*this)->Appearance();
}

void ModelData_PolyVertexSet::SetAppearance(const ModelData_Appearance& appearance)
{
    static_cast<internal::ModelData_PolyVertexSetImpl*>(ModifiableImpl())->SetAppearance(appearance);
}

ModelData_PolyVertexSet ModelData_PolyVertexSet::Cast(const ModelData_BaseObject& object)
{
    return ModelData_PolyVertexSet(object.Impl<internal::ModelData_PolyVertexSetImpl>());
}

}
