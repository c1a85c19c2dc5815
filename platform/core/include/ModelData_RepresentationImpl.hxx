#ifndef ORBEL_MODELDATA_REPRESENTATIONIMPL_HXX
#define ORBEL_MODELDATA_REPRESENTATIONIMPL_HXX

#include "ModelData_BaseObjectImpl.hxx"

namespace orbel {
namespace internal {

// Base of every representation's implementation object.
class ModelData_RepresentationImpl : public ModelData_BaseObjectImpl
{
public:
    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;
};

}
}

#endif
