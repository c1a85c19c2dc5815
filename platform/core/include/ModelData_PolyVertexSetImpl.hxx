#ifndef ORBEL_MODELDATA_POLYVERTEXSETIMPL_HXX
#define ORBEL_MODELDATA_POLYVERTEXSETIMPL_HXX

#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObjectImpl.hxx"

namespace orbel {
namespace internal {

class ModelData_PolyVertexSetImpl : public ModelData_BaseObjectImpl
{
public:
    virtual int NumberOfVertices() const = 0;

    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    void SetAppearance(const ModelData_Appearance& appearance) { myAppearance = appearance; }

private:
    ModelData_Appearance myAppearance;
};

}
}

#endif
