#ifndef ORBEL_MODELDATA_REPRESENTATIONTOUCHVISITOR_HXX
#define ORBEL_MODELDATA_REPRESENTATIONTOUCHVISITOR_HXX

#include "ModelData_RepresentationVisitor.hxx"

namespace orbel {

// Makes a representation's data present: a poly representation is fed.
class ModelData_RepresentationTouchVisitor : public ModelData_RepresentationVisitor
{
public:
    void operator()(const ModelData_PolyRepresentation& representation) override;
    void operator()(const ModelData_BRepRepresentation& representation) override;
};

}

#endif
