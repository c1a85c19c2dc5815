#ifndef ORBEL_MODELDATA_REPRESENTATIONVISITOR_HXX
#define ORBEL_MODELDATA_REPRESENTATIONVISITOR_HXX

namespace orbel {

class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;

// Receives a representation by its kind.
class ModelData_RepresentationVisitor
{
public:
    virtual ~ModelData_RepresentationVisitor() = default;
    virtual void operator()(const ModelData_PolyRepresentation& representation) = 0;
    virtual void operator()(const ModelData_BRepRepresentation& representation) = 0;
};

}

#endif
