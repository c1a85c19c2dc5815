#ifndef ORBEL_X3DEXP_INDEXEDFACESETFLATTENER_HXX
#define ORBEL_X3DEXP_INDEXEDFACESETFLATTENER_HXX

#include "X3DGeometry3D_IndexedFaceSet.hxx"

#include <Standard_Handle.hxx>

#include <cstddef>

namespace orbel {
namespace internal {

class X3DExp_IndexedFaceSetFlattener
{
public:
    // A new face set with one vertex per triangle corner, in corner order,
    // and no attribute index lists; the input is unchanged. With weld,
    // corners made of the same source values share one vertex. An input that
    // is already flat is copied as it is; an index out of range or an
    // incomplete triple gives an empty face set.
    static opencascade::handle<X3DGeometry3D_IndexedFaceSet>
    Flatten(const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& faceSet, bool weld);

    // Test hook: how many times Flatten has run in this process.
    static size_t CallCount() noexcept;
};

}
}

#endif
