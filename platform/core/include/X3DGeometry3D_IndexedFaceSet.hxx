#ifndef ORBEL_X3DGEOMETRY3D_INDEXEDFACESET_HXX
#define ORBEL_X3DGEOMETRY3D_INDEXEDFACESET_HXX

#include "X3DRendering_X3DComposedGeometryNode.hxx"

#include <cstdint>
#include <vector>

namespace orbel {
namespace internal {

// Triangles as whole index triples into the coordinates. An attribute with
// an empty index list of its own is indexed by the coordinate index list.
class X3DGeometry3D_IndexedFaceSet : public X3DRendering_X3DComposedGeometryNode
{
public:
    typedef X3DArray<int32_t> IndexArray;

    const std::vector<int32_t>& CoordIndex() const noexcept;
    const std::vector<int32_t>& NormalIndex() const noexcept { return myNormalIndex; }
    const std::vector<int32_t>& ColorIndex() const noexcept { return myColorIndex; }
    const std::vector<int32_t>& TexCoordIndex() const noexcept { return myTexCoordIndex; }

    void SetCoordIndex(std::vector<int32_t> indices);
    // Shares the list instead of copying it; arrays never change once made.
    void SetCoordIndex(const opencascade::handle<IndexArray>& indices);
    void SetNormalIndex(std::vector<int32_t> indices);
    void SetColorIndex(std::vector<int32_t> indices);
    void SetTexCoordIndex(std::vector<int32_t> indices);

    // No attribute has an index list of its own and every present attribute
    // has one value per coordinate.
    bool IsFlattened() const;

private:
    opencascade::handle<IndexArray> myCoordIndex;
    std::vector<int32_t> myNormalIndex;
    std::vector<int32_t> myColorIndex;
    std::vector<int32_t> myTexCoordIndex;
};

}
}

#endif
