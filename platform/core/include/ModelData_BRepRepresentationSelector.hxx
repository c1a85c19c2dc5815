#ifndef ORBEL_MODELDATA_BREPREPRESENTATIONSELECTOR_HXX
#define ORBEL_MODELDATA_BREPREPRESENTATIONSELECTOR_HXX

#include "ModelData_RepresentationSelector.hxx"

namespace orbel {

// The part's first B-Rep representation.
class ModelData_BRepRepresentationSelector : public ModelData_RepresentationSelector
{
public:
    ModelData_Representation Select(const ModelData_Part& part) const override;
};

}

#endif
