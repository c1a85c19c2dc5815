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
    // Values of one attribute; an empty index list means "per vertex".
    template <class T>
    struct Attribute
    {
        std::vector<T> Values;
        std::vector<int32_t> Indices;
        bool IsSet = false;
    };

    Base_TypeId TypeId() const override;
    int NumberOfVertices() const override;

    bool AddCoordinates(const ModelData_Point* points, int n, const int* indices, int nIdx);
    bool AddCoordinates(const ModelData_Point* points, int n);
    bool AddNormals(const ModelData_BaseVector<float>* normals, int n, const int* indices, int nIdx);
    bool AddColors(const ModelData_Color* colors, int n, const int* indices, int nIdx);
    bool AddUVCoordinates(const ModelData_Point2d* uvs, int n, const int* indices, int nIdx);

    // A new face set holding a copy of the set's data.
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DIFS() const;

private:
    bool CanAddCoordinates(const ModelData_Point* points, int n) const noexcept;
    template <class T>
    bool AddAttribute(Attribute<T>& attribute, const T* values, int n, const int* indices, int nIdx);

    std::vector<ModelData_Point> myCoordinates;
    std::vector<int32_t> myCoordIndex;
    bool myHasCoordinates = false;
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
