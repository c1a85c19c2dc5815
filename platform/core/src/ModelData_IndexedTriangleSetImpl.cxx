/*
 * Validates and stores an indexed triangle mesh, then turns it into an X3D face set on request.
 * AddCoordinates fixes the points, the triangle corners and how many indices later attributes must
 * bring. AddAttribute checks each attribute against that state and stores its values, with
 * separate indices only where they differ from the coordinate ones. Checks come before any store,
 * so a false result leaves the mesh as it was.
 */
#include "ModelData_IndexedTriangleSetImpl.hxx"

#include "ModelData_IndexedTriangleSet.hxx"

#include <algorithm>

namespace orbel {
namespace internal {

namespace {

constexpr int CornersPerTriangle = 3;

// Drops an incomplete last triangle: 7 corners give 7 - 1 = 6. Callers rule out negative counts
// first.
int WholeTriangleCorners(int corners)
{
    return corners - corners % CornersPerTriangle;
}

// The bound is exclusive. A count of zero passes without reading indices, which may then be null.
bool AllIndicesBelow(const int* indices, int count, int bound)
{
    return std::all_of(indices, indices + count, [bound](int i) { return i >= 0 && i < bound; });
}

}

Base_TypeId ModelData_IndexedTriangleSetImpl::TypeId() const
{
    return ModelData_IndexedTriangleSet::GetTypeId();
}

// Counts stored points, not corners: two triangles sharing an edge over 4 points give 4, though
// they have 6 corners.
int ModelData_IndexedTriangleSetImpl::NumberOfVertices() const
{
    return myCoordinates.IsNull() ? 0 : static_cast<int>(myCoordinates->Values().size());
}

// Coordinates can be set only once. Even a successful call with n equal to 0 uses up that chance,
// since it stores an empty array.
bool ModelData_IndexedTriangleSetImpl::CanAddCoordinates(const ModelData_Point* points, int n) const noexcept
{
    return myCoordinates.IsNull() && n >= 0 && (n == 0 || points);
}

bool ModelData_IndexedTriangleSetImpl::AddCoordinates(const ModelData_Point* points, int n, const int* indices,
                                                      int nIdx)
{
    if (!CanAddCoordinates(points, n) || nIdx < 0 || (nIdx > 0 && !indices)) {
        return false;
    }
    const int corners = WholeTriangleCorners(nIdx);
    // Only the corners that are kept are checked. With 7 indices, the seventh is dropped and may
    // hold any value.
    if (!AllIndicesBelow(indices, corners, n)) {
        return false;
    }
    myCoordinates =
        new X3DRendering_X3DComposedGeometryNode::CoordinateArray(std::vector<ModelData_Point>(points, points + n));
    myCoordIndex = new X3DGeometry3D_IndexedFaceSet::IndexArray(std::vector<int32_t>(indices, indices + corners));
    // With no indices, the points are stored without triangles, and attributes are expected per
    // point.
    myAttributesPerCoordinate = nIdx == 0;
    // This is the full nIdx, not the trimmed count: after 7 coordinate indices, an attribute must
    // also bring 7.
    myAttributeIndexCount = myAttributesPerCoordinate ? n : nIdx;
    return true;
}

bool ModelData_IndexedTriangleSetImpl::AddCoordinates(const ModelData_Point* points, int n)
{
    if (!CanAddCoordinates(points, n)) {
        return false;
    }
    // For 7 points this becomes 0 to 5. The seventh point is still stored and still needs an
    // attribute index.
    std::vector<int32_t> coordIndex(static_cast<size_t>(WholeTriangleCorners(n)));
    for (size_t i = 0; i < coordIndex.size(); ++i) {
        coordIndex[i] = static_cast<int32_t>(i);
    }
    myCoordinates =
        new X3DRendering_X3DComposedGeometryNode::CoordinateArray(std::vector<ModelData_Point>(points, points + n));
    myCoordIndex = new X3DGeometry3D_IndexedFaceSet::IndexArray(std::move(coordIndex));
    myAttributesPerCoordinate = true;
    myAttributeIndexCount = n;
    return true;
}

// The template can be defined here because its three callers are in this same source file.
template <class T>
bool ModelData_IndexedTriangleSetImpl::AddAttribute(Attribute<T>& attribute, const T* values, int n, const int* indices,
                                                    int nIdx)
{
    // Rejects an attribute given before the coordinates or a second time. Unlike the coordinate
    // check, this one covers every index, including those of a dropped incomplete triangle.
    if (myCoordinates.IsNull() || !attribute.Values.IsNull() || n < 0 || (n > 0 && !values) ||
        nIdx != myAttributeIndexCount || (nIdx > 0 && !indices) || !AllIndicesBelow(indices, nIdx, n)) {
        return false;
    }
    const size_t vertices = myCoordinates->Values().size();
    if (myAttributesPerCoordinate) {
        // One index per coordinate: resolve it into one value per vertex.
        std::vector<T> resolved(vertices);
        for (size_t v = 0; v < vertices; ++v) {
            // In this mode nIdx equals the number of points, so v stays within indices. For three
            // points, values A B and indices 1 0 1 give B A B.
            resolved[v] = values[indices[v]];
        }
        attribute.Values = new X3DArray<T>(std::move(resolved));
    } else {
        attribute.Values = new X3DArray<T>(std::vector<T>(values, values + n));
        // Indices are compared over the kept corners only. They are left out when the attribute
        // has one value per point and follows the coordinate indices exactly; empty Indices stand
        // for that case.
        const std::vector<int32_t>& coordIndex = myCoordIndex->Values();
        const bool perVertex =
            static_cast<size_t>(n) == vertices && std::equal(coordIndex.begin(), coordIndex.end(), indices);
        if (!perVertex) {
            // For example, two normals with indices 0 0 0 1 1 1 give each triangle its own normal
            // and must be stored. Trimming to the size of coordIndex keeps the two lists parallel.
            attribute.Indices.assign(indices, indices + coordIndex.size());
        }
    }
    return true;
}

bool ModelData_IndexedTriangleSetImpl::AddNormals(const ModelData_BaseVector<float>* normals, int n, const int* indices,
                                                  int nIdx)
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

// Builds a new face set on each call. Without coordinates it is empty rather than null, and no
// attribute is lost, since none can be added before them.
opencascade::handle<X3DGeometry3D_IndexedFaceSet> ModelData_IndexedTriangleSetImpl::X3DIFS() const
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> faceSet = new X3DGeometry3D_IndexedFaceSet;
    if (myCoordinates.IsNull()) {
        return faceSet;
    }
    faceSet->SetCoordinates(myCoordinates);
    faceSet->SetCoordIndex(myCoordIndex);
    if (!myNormals.Values.IsNull()) {
        faceSet->SetNormals(myNormals.Values);
        // May be empty, in which case the normals follow the coordinate index.
        faceSet->SetNormalIndex(myNormals.Indices);
    }
    if (!myColors.Values.IsNull()) {
        faceSet->SetColors(myColors.Values);
        faceSet->SetColorIndex(myColors.Indices);
    }
    if (!myUVs.Values.IsNull()) {
        faceSet->SetTexCoords(myUVs.Values);
        faceSet->SetTexCoordIndex(myUVs.Indices);
    }
    return faceSet;
}

}
}
