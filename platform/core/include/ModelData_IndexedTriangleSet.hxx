#ifndef ORBEL_MODELDATA_INDEXEDTRIANGLESET_HXX
#define ORBEL_MODELDATA_INDEXEDTRIANGLESET_HXX

#include "ModelData_BaseVector.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_Point2d.hxx"
#include "ModelData_PolyVertexSet.hxx"

namespace orbel {

namespace internal {
class ModelData_IndexedTriangleSetImpl;
}

// Triangles over indexed coordinates with optional per-corner normals,
// colours and texture coordinates. The default constructor makes a new
// empty set. Every array is copied; a call that breaks a rule adds nothing
// and returns false.
class ModelData_IndexedTriangleSet : public ModelData_PolyVertexSet
{
public:
    ModelData_IndexedTriangleSet();

    // Once per set. Three corner indices per triangle, each in [0, n); a
    // trailing incomplete triple is dropped. nIdx 0 gives coordinates without
    // a triangle.
    bool AddCoordinates(const ModelData_Point* points, int n, const int* indices, int nIdx);
    // No index list: the triangles are (0, 1, 2), (3, 4, 5), ...
    bool AddCoordinates(const ModelData_Point* points, int n);

    // Once each, after the coordinates. The index list has as many entries as
    // the coordinates' index list (one per coordinate for a set without
    // one), each in [0, n).
    bool AddNormals(const internal::ModelData_BaseVector<float>* normals, int n, const int* indices, int nIdx);
    bool AddColors(const ModelData_Color* colors, int n, const int* indices, int nIdx);
    bool AddUVCoordinates(const ModelData_Point2d* uvs, int n, const int* indices, int nIdx);

    static Base_TypeId GetTypeId();
    static ModelData_IndexedTriangleSet Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_IndexedTriangleSet(internal::ModelData_IndexedTriangleSetImpl* impl) noexcept;
    internal::ModelData_IndexedTriangleSetImpl* SetImpl() const;
};

}

#endif
