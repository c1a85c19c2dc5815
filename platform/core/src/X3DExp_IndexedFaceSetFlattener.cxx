/*
 * Turns an indexed triangle set, whose normals, colours and texture coordinates may each have
 * their own indices, into one where a single index serves all attributes. Flatten validates the
 * coordinate indices, copies sets that are already flat, and sends the rest to Expand. There each
 * triangle corner is resolved to its source indices, corners are mapped to output vertices, and
 * the attribute arrays are gathered in vertex order. Input that cannot be flattened gives an empty
 * face set instead of an exception.
 */
#include "X3DExp_IndexedFaceSetFlattener.hxx"

#include <array>
#include <atomic>
#include <map>
#include <optional>

namespace orbel {
namespace internal {

namespace {

constexpr size_t theCornersPerTriangle = 3;
// Cannot collide with a real index, since negative ones are rejected during validation.
constexpr int32_t theAbsent = -1;

// Atomic, so calls from several threads are all counted.
std::atomic<size_t> theCallCount{0};

typedef opencascade::handle<X3DGeometry3D_IndexedFaceSet> FaceSetHandle;

bool AllIndicesBelow(const std::vector<int32_t>& indices, size_t count)
{
    for (int32_t index : indices) {
        // The sign is tested before the cast, which would turn a negative index into a huge
        // unsigned one. A -1 face separator is therefore rejected as well.
        if (index < 0 || static_cast<size_t>(index) >= count) {
            return false;
        }
    }
    return true;
}

// Per corner, the index into one attribute's values, checked against them.
// An absent attribute has no indices; nullopt marks input that cannot be
// flattened.
template <class T>
std::optional<std::vector<int32_t>> CornerIndices(const opencascade::handle<X3DArray<T>>& values,
                                                  const std::vector<int32_t>& ownIndex,
                                                  const std::vector<int32_t>& coordIndex)
{
    if (values.IsNull()) {
        if (ownIndex.empty()) {
            return std::vector<int32_t>();
        }
        // Indices without values to point into make the input unusable.
        return std::nullopt;
    }
    // An attribute without its own indices follows the coordinate indices.
    const std::vector<int32_t>& indices = ownIndex.empty() ? coordIndex : ownIndex;
    // Indices are matched corner by corner, so both lists must have the same length.
    if (indices.size() != coordIndex.size()) {
        return std::nullopt;
    }
    if (!AllIndicesBelow(indices, values->Values().size())) {
        return std::nullopt;
    }
    return indices;
}

// The values picked by the vertices' source corners; nothing for an absent
// attribute.
template <class T>
std::vector<T> Gather(const opencascade::handle<X3DArray<T>>& values, const std::vector<int32_t>& cornerIndices,
                      const std::vector<size_t>& vertexCorners)
{
    std::vector<T> result;
    if (cornerIndices.empty()) {
        return result;
    }
    result.reserve(vertexCorners.size());
    for (size_t corner : vertexCorners) {
        // Unchecked access: the indices must already have been validated against these values.
        result.push_back(values->Values()[static_cast<size_t>(cornerIndices[corner])]);
    }
    return result;
}

// Whole triples, each index naming a coordinate.
bool HasValidCoordIndex(const X3DGeometry3D_IndexedFaceSet& faceSet)
{
    const std::vector<int32_t>& coordIndex = faceSet.CoordIndex();
    if (coordIndex.size() % theCornersPerTriangle != 0) {
        return false;
    }
    // Missing coordinates count as 0 values, so only an empty index list passes then.
    const size_t count = faceSet.Coordinates().IsNull() ? 0 : faceSet.Coordinates()->Values().size();
    return AllIndicesBelow(coordIndex, count);
}

// Source indices of one corner: coordinate, normal, colour, texture
// coordinate.
typedef std::array<int32_t, 4> CornerKey;

// Per-corner indices of the optional attributes; an empty vector means the attribute is absent.
struct CornerSources
{
    std::vector<int32_t> Normals;
    std::vector<int32_t> Colors;
    std::vector<int32_t> TexCoords;

    int32_t At(const std::vector<int32_t>& indices, size_t corner) const
    {
        // An absent attribute puts the same value in each key, so it never keeps two corners
        // apart.
        return indices.empty() ? theAbsent : indices[corner];
    }
};

// Assigns an output vertex to every corner. Without weld each corner is its
// own vertex; with weld corners made of the same source indices share one.
void AssignVertices(const std::vector<int32_t>& coordIndex, const CornerSources& sources, bool weld,
                    std::vector<int32_t>& outIndex, std::vector<size_t>& vertexCorners)
{
    // With weld, coordinate indices 0 1 2 0 2 3 and no other attributes give outIndex 0 1 2 0 2 3
    // and vertexCorners 0 1 2 5, thus four vertices. Normal indices 0 0 0 1 1 1 would make all six
    // keys differ and give six vertices. Keys compare indices, not values, so equal points stored
    // twice stay separate.
    std::map<CornerKey, int32_t> vertexOfCorner;
    outIndex.reserve(coordIndex.size());
    for (size_t corner = 0; corner < coordIndex.size(); ++corner) {
        if (weld) {
            const CornerKey key{coordIndex[corner], sources.At(sources.Normals, corner),
                                sources.At(sources.Colors, corner), sources.At(sources.TexCoords, corner)};
            // The current size is the number the next vertex will get. If the key exists, emplace
            // leaves the map alone and returns the earlier vertex.
            const auto inserted = vertexOfCorner.emplace(key, static_cast<int32_t>(vertexCorners.size()));
            if (!inserted.second) {
                outIndex.push_back(inserted.first->second);
                continue;
            }
        }
        outIndex.push_back(static_cast<int32_t>(vertexCorners.size()));
        // Remembers which corner the vertex came from, so that Gather can later fetch each
        // attribute for it.
        vertexCorners.push_back(corner);
    }
}

FaceSetHandle Expand(const X3DGeometry3D_IndexedFaceSet& source, bool weld)
{
    FaceSetHandle result = new X3DGeometry3D_IndexedFaceSet();
    const std::vector<int32_t>& coordIndex = source.CoordIndex();
    if (coordIndex.empty()) {
        return result;
    }
    const auto normals = CornerIndices(source.Normals(), source.NormalIndex(), coordIndex);
    const auto colors = CornerIndices(source.Colors(), source.ColorIndex(), coordIndex);
    const auto texCoords = CornerIndices(source.TexCoords(), source.TexCoordIndex(), coordIndex);
    // One unusable attribute empties the whole result; it is not dropped on its own.
    if (!normals || !colors || !texCoords) {
        return result;
    }

    const CornerSources sources{*normals, *colors, *texCoords};
    std::vector<int32_t> outIndex;
    std::vector<size_t> vertexCorners;
    AssignVertices(coordIndex, sources, weld, outIndex, vertexCorners);

    // Coordinates use the coordinate indices as their corner indices; Flatten has checked these
    // before calling.
    result->SetCoordinates(Gather(source.Coordinates(), coordIndex, vertexCorners));
    // Absent attributes stay unset in the result, and are not replaced by empty arrays.
    if (!source.Normals().IsNull()) {
        result->SetNormals(Gather(source.Normals(), *normals, vertexCorners));
    }
    if (!source.Colors().IsNull()) {
        result->SetColors(Gather(source.Colors(), *colors, vertexCorners));
    }
    if (!source.TexCoords().IsNull()) {
        result->SetTexCoords(Gather(source.TexCoords(), *texCoords, vertexCorners));
    }
    result->SetCoordIndex(std::move(outIndex));
    return result;
}

}

FaceSetHandle X3DExp_IndexedFaceSetFlattener::Flatten(const FaceSetHandle& faceSet, bool weld)
{
    // Counts each call, including those with null or invalid input.
    ++theCallCount;
    if (faceSet.IsNull() || !HasValidCoordIndex(*faceSet)) {
        return new X3DGeometry3D_IndexedFaceSet();
    }
    // Here weld has no effect: the vertices are kept as they are.
    if (faceSet->IsFlattened()) {
        // The arrays never change once set, so the copy shares them.
        return new X3DGeometry3D_IndexedFaceSet(*faceSet);
    }
    return Expand(*faceSet, weld);
}

size_t X3DExp_IndexedFaceSetFlattener::CallCount() noexcept
{
    return theCallCount;
}

}
}
