/*
 * Collects the parts of a model by sending a visitor through its scene graph. The filter is asked
 * at assemblies and instances as well as at parts, and accepted parts gather in the visitor until
 * TakeParts moves them out.
 */
#include "ModelAlgo_PartCollector.hxx"

#include "Base_HandleHash.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_Instance.hxx"

#include <unordered_set>

namespace orbel {
namespace internal {

namespace {

class Collector : public ModelData_Model::ElementVisitor
{
public:
    Collector(const ModelData_SceneGraphElementFilter& filter, bool unique)
        : myFilter(filter)
        , myUnique(unique)
    { }

    void operator()(const ModelData_Part& part) override
    {
        if (!myFilter.Accept(part)) {
            return;
        }
        // The insertion fails for a part already met, which drops the repeat. Without unique the
        // set is not touched and each occurrence is kept.
        if (myUnique && !mySeen.insert(part).second) {
            return;
        }
        myParts.push_back(part);
    }

    bool VisitEnter(const ModelData_Instance& instance) override { return myFilter.Accept(instance); }
    bool VisitEnter(const ModelData_Assembly& assembly) override { return myFilter.Accept(assembly); }

    std::vector<ModelData_Part> TakeParts() { return std::move(myParts); }

private:
    // Held by reference, so the filter must outlive the collector, as it does inside Collect.
    const ModelData_SceneGraphElementFilter& myFilter;
    const bool myUnique;
    std::unordered_set<ModelData_Part, Base_HandleHash, Base_HandleEqual> mySeen;
    std::vector<ModelData_Part> myParts;
};

}

std::vector<ModelData_Part> ModelAlgo_PartCollector::Collect(const ModelData_Model& model,
                                                             const ModelData_SceneGraphElementFilter& filter,
                                                             bool unique)
{
    Collector collector(filter, unique);
    model.Accept(collector);
    return collector.TakeParts();
}

}
}
