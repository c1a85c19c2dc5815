/*
 * Double-precision vector that inherits its constructors and behaviour from the shared base
 * template.
 */
#ifndef ORBEL_MODELDATA_VECTOR_HXX
#define ORBEL_MODELDATA_VECTOR_HXX

#include "ModelData_BaseVector.hxx"

namespace orbel {

class ModelData_Vector : public internal::ModelData_BaseVector<double, ModelData_Vector>
{
public:
    using ModelData_BaseVector::ModelData_BaseVector;
};

}

#endif
