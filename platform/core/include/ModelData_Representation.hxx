#ifndef ORBEL_MODELDATA_REPRESENTATION_HXX
#define ORBEL_MODELDATA_REPRESENTATION_HXX

#include "ModelData_BaseObject.hxx"

namespace orbel {

namespace internal {
class ModelData_RepresentationImpl;
}

// Base handle of a part's representations; null by default.
class ModelData_Representation : public ModelData_BaseObject
{
public:
    ModelData_Representation() noexcept = default;

    static ModelData_Representation Cast(const ModelData_BaseObject& object);

protected:
    explicit ModelData_Representation(internal::ModelData_RepresentationImpl* impl) noexcept;
};

}

#endif
