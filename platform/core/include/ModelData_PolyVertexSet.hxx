#ifndef ORBEL_MODELDATA_POLYVERTEXSET_HXX
#define ORBEL_MODELDATA_POLYVERTEXSET_HXX

#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObject.hxx"

namespace orbel {

namespace internal {
class ModelData_PolyVertexSetImpl;
}

// Base handle of triangle and polyline sets; null by default.
class ModelData_PolyVertexSet : public ModelData_BaseObject
{
public:
    ModelData_PolyVertexSet() noexcept = default;

    int NumberOfVertices() const;
    // Null, or no vertex.
    bool IsEmpty() const;

    // Null when none was set.
    ModelData_Appearance Appearance() const;
    void SetAppearance(const ModelData_Appearance& appearance);

    static ModelData_PolyVertexSet Cast(const ModelData_BaseObject& object);

protected:
    explicit ModelData_PolyVertexSet(internal::ModelData_PolyVertexSetImpl* impl) noexcept;
};

}

#endif
