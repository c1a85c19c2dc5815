#ifndef ORBEL_MODELDATA_POLYREPRESENTATIONSELECTOR_HXX
#define ORBEL_MODELDATA_POLYREPRESENTATIONSELECTOR_HXX

#include "ModelData_RepresentationSelector.hxx"

namespace orbel {

// The part's first poly representation.
class ModelData_PolyRepresentationSelector : public ModelData_RepresentationSelector
{
public:
    ModelData_Representation Select(const ModelData_Part& part) const override;
};

}

#endif
