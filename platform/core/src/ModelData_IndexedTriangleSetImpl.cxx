#include "ModelData_IndexedTriangleSetImpl.hxx"

#include "ModelData_IndexedTriangleSet.hxx"

#include <algorithm>

namespace orbel {
namespace internal {

namespace {

constexpr int CornersPerTriangle = 3;

int WholeTriangleCorners(int corners)
{
    return corners - corners % CornersPerTriangle;
}

bool AllIndicesBelow(const int* indices, int count, int bound)
{
    return std::all_of(indices, indices + count, [bound](int i) { return i >= 0 && i < bound; });
}

}

Base_TypeId ModelData_IndexedTriangleSetImpl::TypeId() const
{
    return ModelData_IndexedTriangleSet::GetTypeId();
}

int ModelData_IndexedTriangleSetImpl::NumberOfVertices() const
{
    return static_cast<int>(myCoordinates.size());
}

bool ModelData_IndexedTriangleSetImpl::CanAddCoordinates(const ModelData_Point* points, int n) const noexcept
{
    return !myHasCoordinates && n >= 0 && (n == 0 || points);
}

bool ModelData_IndexedTriangleSetImpl::AddCoordinates(const ModelData_Point* points, int n, const int* indices,
                                                      int nIdx)
{
    if (!CanAddCoordinates(points, n) || nIdx < 0 || (nIdx > 0 && !indices)) {
        return false;
    }
    const int corners = WholeTriangleCorners(nIdx);
    if (!AllIndicesBelow(indices, corners, n)) {
        return false;
    }
    myCoordinates.assign(points, points + n);
    myCoordIndex.assign(indices, indices + corners);
    myAttributesPerCoordinate = nIdx == 0;
    myAttributeIndexCount = myAttributesPerCoordinate ? n : nIdx;
    myHasCoordinates = true;
    return true;
}

bool ModelData_IndexedTriangleSetImpl::AddCoordinates(const ModelData_Point* points, int n)
{
    if (!CanAddCoordinates(points, n)) {
        return false;
    }
    myCoordinates.assign(points, points + n);
    myCoordIndex.resize(static_cast<size_t>(WholeTriangleCorners(n)));
    for (size_t i = 0; i < myCoordIndex.size(); ++i) {
        myCoordIndex[i] = static_cast<int32_t>(i);
    }
    myAttributesPerCoordinate = true;
    myAttributeIndexCount = n;
    myHasCoordinates = true;
    return true;
}

template <class T>
bool ModelData_IndexedTriangleSetImpl::AddAttribute(Attribute<T>& attribute, const T* values, int n,
                                                    const int* indices, int nIdx)
{
    if (!myHasCoordinates || attribute.IsSet || n < 0 || (n > 0 && !values) || nIdx != myAttributeIndexCount
        || (nIdx > 0 && !indices) || !AllIndicesBelow(indices, nIdx, n)) {
        return false;
    }
    if (myAttributesPerCoordinate) {
        // One index per coordinate: resolve it into one value per vertex.
        attribute.Values.resize(myCoordinates.size());
        for (size_t v = 0; v < myCoordinates.size(); ++v) {
            attribute.Values[v] = values[indices[v]];
        }
    } else {
        attribute.Values.assign(values, values + n);
        const bool perVertex = static_cast<size_t>(n) == myCoordinates.size()
            && std::equal(myCoordIndex.begin(), myCoordIndex.end(), indices);
        if (!perVertex) {
            attribute.Indices.assign(indices, indices + myCoordIndex.size());
        }
    }
    attribute.IsSet = true;
    return true;
}

bool ModelData_IndexedTriangleSetImpl::AddNormals(const ModelData_BaseVector<float>* normals, int n,
                                                  const int* indices, int nIdx)
{
    return AddAttribute(myNormals, normals, n, indices, nIdx);
}

bool ModelData_IndexedTriangleSetImpl::AddColors(const ModelData_Color* colors, int n, const int* indices, int nIdx)
{
    return AddAttribute(myColors, colors, n, indices, nIdx);
}

bool ModelData_IndexedTriangleSetImpl::AddUVCoordinates(const ModelData_Point2d* uvs, int n, const int* indices,
                                                        int nIdx)
{
    return AddAttribute(myUVs, uvs, n, indices, nIdx);
}

opencascade::handle<X3DGeometry3D_IndexedFaceSet> ModelData_IndexedTriangleSetImpl::X3DIFS() const
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> faceSet = new X3DGeometry3D_IndexedFaceSet;
    if (!myHasCoordinates) {
        return faceSet;
    }
    faceSet->SetCoordinates(myCoordinates);
    faceSet->SetCoordIndex(myCoordIndex);
    if (myNormals.IsSet) {
        faceSet->SetNormals(myNormals.Values);
        faceSet->SetNormalIndex(myNormals.Indices);
    }
    if (myColors.IsSet) {
        faceSet->SetColors(myColors.Values);
        faceSet->SetColorIndex(myColors.Indices);
    }
    if (myUVs.IsSet) {
        faceSet->SetTexCoords(myUVs.Values);
        faceSet->SetTexCoordIndex(myUVs.Indices);
    }
    return faceSet;
}

}
}
