#ifndef ORBEL_MODELDATA_POINT_HXX
#define ORBEL_MODELDATA_POINT_HXX

#include "ModelData_BaseVector.hxx"

namespace orbel {

class ModelData_Point : public internal::ModelData_BaseVector<double, ModelData_Point>
{
public:
    using ModelData_BaseVector::ModelData_BaseVector;
};

}

#endif
