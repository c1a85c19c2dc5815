/*
 * Stores the index lists of a face set and decides whether one index list serves all its
 * attributes. Coordinate indices sit in a shared array behind a handle, while the other three
 * lists are held by value.
 */
#include "X3DGeometry3D_IndexedFaceSet.hxx"

#include <utility>

namespace orbel {
namespace internal {

namespace {

template <class T>
bool HasOneValuePer(const opencascade::handle<X3DArray<T>>& array, size_t count)
{
    // An absent attribute cannot disagree with the count.
    return array.IsNull() || array->Values().size() == count;
}

// Gives CoordIndex something lasting to refer to when no array is set; a local vector would leave
// a dangling reference.
const std::vector<int32_t> NoIndices;

}

const std::vector<int32_t>& X3DGeometry3D_IndexedFaceSet::CoordIndex() const noexcept
{
    return myCoordIndex.IsNull() ? NoIndices : myCoordIndex->Values();
}

void X3DGeometry3D_IndexedFaceSet::SetCoordIndex(std::vector<int32_t> indices)
{
    myCoordIndex = new IndexArray(std::move(indices));
}

void X3DGeometry3D_IndexedFaceSet::SetCoordIndex(const opencascade::handle<IndexArray>& indices)
{
    // Shares the given array and copies no indices.
    myCoordIndex = indices;
}

void X3DGeometry3D_IndexedFaceSet::SetNormalIndex(std::vector<int32_t> indices)
{
    myNormalIndex = std::move(indices);
}

void X3DGeometry3D_IndexedFaceSet::SetColorIndex(std::vector<int32_t> indices)
{
    myColorIndex = std::move(indices);
}

void X3DGeometry3D_IndexedFaceSet::SetTexCoordIndex(std::vector<int32_t> indices)
{
    myTexCoordIndex = std::move(indices);
}

bool X3DGeometry3D_IndexedFaceSet::IsFlattened() const
{
    // Any separate index list rules it out, even one equal to the coordinate indices.
    if (!myNormalIndex.empty() || !myColorIndex.empty() || !myTexCoordIndex.empty()) {
        return false;
    }
    const size_t count = Coordinates().IsNull() ? 0 : Coordinates()->Values().size();
    // With 4 coordinates, 4 normals pass and 6 do not.
    return HasOneValuePer(Normals(), count) && HasOneValuePer(Colors(), count) && HasOneValuePer(TexCoords(), count);
}

}
}
