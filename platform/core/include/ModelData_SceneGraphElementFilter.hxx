#ifndef ORBEL_MODELDATA_SCENEGRAPHELEMENTFILTER_HXX
#define ORBEL_MODELDATA_SCENEGRAPHELEMENTFILTER_HXX

namespace orbel {

class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;

// Decides which elements a model algorithm handles; a rejected element is
// skipped with everything below it.
class ModelData_SceneGraphElementFilter
{
public:
    virtual ~ModelData_SceneGraphElementFilter() = default;
    virtual bool Accept(const ModelData_Assembly& assembly) const = 0;
    virtual bool Accept(const ModelData_Instance& instance) const = 0;
    virtual bool Accept(const ModelData_Part& part) const = 0;
};

}

#endif
