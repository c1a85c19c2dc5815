#ifndef ORBEL_MODELDATA_SCENEGRAPHELEMENTANYFILTER_HXX
#define ORBEL_MODELDATA_SCENEGRAPHELEMENTANYFILTER_HXX

#include "ModelData_SceneGraphElementFilter.hxx"

namespace orbel {

// Accepts every element.
class ModelData_SceneGraphElementAnyFilter : public ModelData_SceneGraphElementFilter
{
public:
    bool Accept(const ModelData_Assembly&) const override { return true; }
    bool Accept(const ModelData_Instance&) const override { return true; }
    bool Accept(const ModelData_Part&) const override { return true; }
};

}

#endif
