/*
 * Double-precision triple, a separate type from ModelData_Vector despite the same base template.
 */
#ifndef ORBEL_MODELDATA_XYZ_HXX
#define ORBEL_MODELDATA_XYZ_HXX

#include "ModelData_BaseVector.hxx"

namespace orbel {

class ModelData_XYZ : public internal::ModelData_BaseVector<double, ModelData_XYZ>
{
public:
    using ModelData_BaseVector::ModelData_BaseVector;
};

}

#endif
