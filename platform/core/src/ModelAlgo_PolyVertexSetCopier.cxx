/*
 * Rebuilds triangle sets and polyline sets as new objects, passing points and normals through the
 * virtual Map methods. Copy picks the routine by the type id of the set and afterwards carries
 * over name and appearance. Triangle data is read from the underlying X3D face set, polylines
 * through their own accessors, and both are put in through the Add methods of the new set.
 */
#include "ModelAlgo_PolyVertexSetCopier.hxx"

#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_IndexedTriangleSetImpl.hxx"
#include "ModelData_PolyLineSet.hxx"

#include <cstdint>
#include <numeric>
#include <vector>

namespace orbel {
namespace internal {

namespace {

typedef opencascade::handle<X3DGeometry3D_IndexedFaceSet> FaceSetHandle;

// The index list of one attribute as the triangle set takes it back.
const std::vector<int32_t>& AttributeIndex(const std::vector<int32_t>& ownIndex, const std::vector<int32_t>& coordIndex,
                                           const std::vector<int32_t>& perCoordinate)
{
    // An attribute's own index comes first, then the coordinate index; if both are empty, value i
    // belongs to point i. The result refers to one of the arguments, so these must outlive its
    // use.
    if (!ownIndex.empty()) {
        return ownIndex;
    }
    return coordIndex.empty() ? perCoordinate : coordIndex;
}

int Count(size_t size)
{
    return static_cast<int>(size);
}

}

ModelData_PolyVertexSet ModelAlgo_PolyVertexSetCopier::Copy(const ModelData_PolyVertexSet& set) const
{
    ModelData_PolyVertexSet copy;
    if (set.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
        copy = CopyTriangles(set);
    } else if (set.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
        copy = CopyPolyLines(set);
    } else {
        // Still the default-constructed null set, returned before the name and appearance are set.
        return copy;
    }
    copy.SetName(set.Name());
    copy.SetAppearance(set.Appearance());
    return copy;
}

ModelData_PolyVertexSet ModelAlgo_PolyVertexSetCopier::CopyTriangles(const ModelData_PolyVertexSet& set) const
{
    ModelData_IndexedTriangleSet copy;
    const FaceSetHandle faceSet = set.Impl<ModelData_IndexedTriangleSetImpl>()->X3DIFS();
    // Without coordinates the result is a triangle set with no data, and Copy still gives it the
    // name and appearance.
    if (faceSet->Coordinates().IsNull()) {
        return copy;
    }
    std::vector<ModelData_Point> points;
    for (const ModelData_Point& point : faceSet->Coordinates()->Values()) {
        points.push_back(Map(point));
    }
    const std::vector<int32_t>& coordIndex = faceSet->CoordIndex();
    copy.AddCoordinates(points.data(), Count(points.size()), coordIndex.data(), Count(coordIndex.size()));

    // The fallback index, 0, 1, 2, 3 for four points. It is a local of this method because
    // AttributeIndex may return a reference to it.
    std::vector<int32_t> perCoordinate(points.size());
    std::iota(perCoordinate.begin(), perCoordinate.end(), 0);
    if (!faceSet->Normals().IsNull()) {
        std::vector<ModelData_BaseVector<float>> normals;
        for (const ModelData_BaseVector<float>& normal : faceSet->Normals()->Values()) {
            normals.push_back(Map(normal));
        }
        const auto& index = AttributeIndex(faceSet->NormalIndex(), coordIndex, perCoordinate);
        copy.AddNormals(normals.data(), Count(normals.size()), index.data(), Count(index.size()));
    }
    // Colours and texture coordinates do not depend on where the points lie, so they are passed on
    // without Map.
    if (!faceSet->Colors().IsNull()) {
        const auto& colors = faceSet->Colors()->Values();
        const auto& index = AttributeIndex(faceSet->ColorIndex(), coordIndex, perCoordinate);
        copy.AddColors(colors.data(), Count(colors.size()), index.data(), Count(index.size()));
    }
    if (!faceSet->TexCoords().IsNull()) {
        const auto& uvs = faceSet->TexCoords()->Values();
        const auto& index = AttributeIndex(faceSet->TexCoordIndex(), coordIndex, perCoordinate);
        copy.AddUVCoordinates(uvs.data(), Count(uvs.size()), index.data(), Count(index.size()));
    }
    return copy;
}

ModelData_PolyVertexSet ModelAlgo_PolyVertexSetCopier::CopyPolyLines(const ModelData_PolyVertexSet& set) const
{
    const ModelData_PolyLineSet source = ModelData_PolyLineSet::Cast(set);
    ModelData_PolyLineSet copy;
    // Each polyline is added separately with its vertices in source order, so line and vertex
    // numbers match those of the source.
    for (int i = 0; i < source.NumberOfPolyLines(); ++i) {
        std::vector<ModelData_Point> points;
        for (int j = 0; j < source.NumberOfVertices(i); ++j) {
            points.push_back(Map(source.Coordinate(i, j)));
        }
        copy.AddPolyLine(points.data(), Count(points.size()));
    }
    return copy;
}

}
}
