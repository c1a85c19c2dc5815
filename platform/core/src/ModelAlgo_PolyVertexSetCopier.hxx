#ifndef ORBEL_MODELALGO_POLYVERTEXSETCOPIER_HXX
#define ORBEL_MODELALGO_POLYVERTEXSETCOPIER_HXX

#include "ModelData_BaseVector.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_PolyVertexSet.hxx"

namespace orbel {
namespace internal {

// Makes new vertex-set objects with the name, appearance and data of
// existing ones; subclasses may move the points and normals on the way.
class ModelAlgo_PolyVertexSetCopier
{
public:
    virtual ~ModelAlgo_PolyVertexSetCopier() = default;

    // A new set of the same kind; a null set or one of another kind gives a
    // null set.
    ModelData_PolyVertexSet Copy(const ModelData_PolyVertexSet& set) const;

protected:
    virtual ModelData_Point Map(const ModelData_Point& point) const { return point; }
    virtual ModelData_BaseVector<float> Map(const ModelData_BaseVector<float>& normal) const { return normal; }

private:
    ModelData_PolyVertexSet CopyTriangles(const ModelData_PolyVertexSet& set) const;
    ModelData_PolyVertexSet CopyPolyLines(const ModelData_PolyVertexSet& set) const;
};

}
}

#endif
