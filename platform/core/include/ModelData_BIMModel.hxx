#ifndef ORBEL_MODELDATA_BIMMODEL_HXX
#define ORBEL_MODELDATA_BIMMODEL_HXX

namespace orbel {

// Target of the BIM form of a transfer; no reader or writer here fills it.
class ModelData_BIMModel
{ };

}

#endif
