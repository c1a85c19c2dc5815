#ifndef ORBEL_MODELALGO_PARTCOLLECTOR_HXX
#define ORBEL_MODELALGO_PARTCOLLECTOR_HXX

#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_SceneGraphElementFilter.hxx"

#include <vector>

namespace orbel {
namespace internal {

// The parts a model algorithm works on.
class ModelAlgo_PartCollector
{
public:
    // The accepted parts, depth first over the roots; with unique each
    // distinct part once in first-met order, otherwise once per occurrence.
    // A rejected assembly or instance hides everything below it.
    static std::vector<ModelData_Part> Collect(const ModelData_Model& model,
                                               const ModelData_SceneGraphElementFilter& filter, bool unique);
};

}
}

#endif
