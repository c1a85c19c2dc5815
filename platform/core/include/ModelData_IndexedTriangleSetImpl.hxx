#ifndef ORBEL_MODELDATA_INDEXEDTRIANGLESETIMPL_HXX
#define ORBEL_MODELDATA_INDEXEDTRIANGLESETIMPL_HXX

#include "ModelData_BaseVector.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_Point2d.hxx"
#include "ModelData_PolyVertexSetImpl.hxx"
#include "X3DGeometry3D_IndexedFaceSet.hxx"

#include <Standard_Handle.hxx>

#include <cstdint>
#include <vector>

namespace orbel {
namespace internal {

class ModelData_IndexedTriangleSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    // Values of one attribute, null until set; an empty index list means "per vertex".
    template <class T>
    struct Attribute
    {
        opencascade::handle<X3DArray<T>> Values;
        std::vector<int32_t> Indices;
    };

    Base_TypeId TypeId() const override;
    int NumberOfVertices() const override;

    bool AddCoordinates(const ModelData_Point* points, int n, const int* indices, int nIdx);
    bool AddCoordinates(const ModelData_Point* points, int n);
    bool AddNormals(const ModelData_BaseVector<float>* normals, int n, const int* indices, int nIdx);
    bool AddColors(const ModelData_Color* colors, int n, const int* indices, int nIdx);
    bool AddUVCoordinates(const ModelData_Point2d* uvs, int n, const int* indices, int nIdx);

    // A new face set sharing the set's arrays, which never change once added.
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DIFS() const;

private:
    bool CanAddCoordinates(const ModelData_Point* points, int n) const noexcept;
    template <class T>
    bool AddAttribute(Attribute<T>& attribute, const T* values, int n, const int* indices, int nIdx);

    // Null until coordinates are added.
    opencascade::handle<X3DRendering_X3DComposedGeometryNode::CoordinateArray> myCoordinates;
    opencascade::handle<X3DGeometry3D_IndexedFaceSet::IndexArray> myCoordIndex;
    // A set without its own index list takes attribute indices per
    // coordinate; otherwise they run parallel to the given index list.
    bool myAttributesPerCoordinate = false;
    int myAttributeIndexCount = 0;
    Attribute<ModelData_BaseVector<float>> myNormals;
    Attribute<ModelData_Color> myColors;
    Attribute<ModelData_Point2d> myUVs;
};

}
}

#endif
