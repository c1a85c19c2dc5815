#ifndef ORBEL_MODELDATA_REPRESENTATIONSELECTOR_HXX
#define ORBEL_MODELDATA_REPRESENTATIONSELECTOR_HXX

#include "ModelData_Representation.hxx"

namespace orbel {

class ModelData_Part;

// Picks the representation of a part that a caller works on.
class ModelData_RepresentationSelector
{
public:
    virtual ~ModelData_RepresentationSelector() = default;
    // Null when the part has none that fits.
    virtual ModelData_Representation Select(const ModelData_Part& part) const = 0;
};

}

#endif
