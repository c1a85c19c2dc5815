/*
 * Forwards triangle mesh building to a shared implementation. Coordinates must be added first and
 * only once; normals, colours and texture coordinates may follow in any order, each at most once.
 * Bad input is reported by a false result, but calling on a null handle throws.
 */
#include "ModelData_IndexedTriangleSet.hxx"

#include "ModelData_IndexedTriangleSetImpl.hxx"

namespace orbel {

namespace {
char theTypeTag;
}

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet()
    : ModelData_IndexedTriangleSet(new internal::ModelData_IndexedTriangleSetImpl)
{ }

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet(internal::ModelData_IndexedTriangleSetImpl* impl) noexcept
    : ModelData_PolyVertexSet(impl)
{ }

// Gets the implementation through ModifiableImpl, which is where a null handle throws.
internal::ModelData_IndexedTriangleSetImpl* ModelData_IndexedTriangleSet::SetImpl() const
{
    return static_cast<internal::ModelData_IndexedTriangleSetImpl*>(ModifiableImpl());
}

// Indices are zero-based, and each run of three makes one triangle.
bool ModelData_IndexedTriangleSet::AddCoordinates(const ModelData_Point* points, int n, const int* indices, int nIdx)
{
    return SetImpl()->AddCoordinates(points, n, indices, nIdx);
}

// Without indices, points are taken in order: six points make the triangles 0 1 2 and 3 4 5.
bool ModelData_IndexedTriangleSet::AddCoordinates(const ModelData_Point* points, int n)
{
    return SetImpl()->AddCoordinates(points, n);
}

// Here nIdx has to match the earlier coordinate call: its index count, or its point count if it
// had no indices.
bool ModelData_IndexedTriangleSet::AddNormals(const internal::ModelData_BaseVector<float>* normals, int n,
                                              const int* indices, int nIdx)
{
    return SetImpl()->AddNormals(normals, n, indices, nIdx);
}

bool ModelData_IndexedTriangleSet::AddColors(const ModelData_Color* colors, int n, const int* indices, int nIdx)
{
    return SetImpl()->AddColors(colors, n, indices, nIdx);
}

bool ModelData_IndexedTriangleSet::AddUVCoordinates(const ModelData_Point2d* uvs, int n, const int* indices, int nIdx)
{
    return SetImpl()->AddUVCoordinates(uvs, n, indices, nIdx);
}

Base_TypeId ModelData_IndexedTriangleSet::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_IndexedTriangleSet ModelData_IndexedTriangleSet::Cast(const ModelData_BaseObject& object)
{
    return ModelData_IndexedTriangleSet(object.Impl<internal::ModelData_IndexedTriangleSetImpl>());
}

}
