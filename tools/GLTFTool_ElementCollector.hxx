#ifndef ORBEL_GLTFTOOL_ELEMENTCOLLECTOR_HXX
#define ORBEL_GLTFTOOL_ELEMENTCOLLECTOR_HXX

#include <Base_HandleHash.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Model.hxx>

#include <cstddef>
#include <unordered_set>
#include <vector>

// Collects each element of a model once, however often it occurs; a shared
// subtree is not walked again.
class GLTFTool_ElementCollector : public orbel::ModelData_Model::ElementVisitor
{
public:
    void operator()(const orbel::ModelData_Part& part) override;
    bool VisitEnter(const orbel::ModelData_Instance& instance) override;
    bool VisitEnter(const orbel::ModelData_Assembly& assembly) override;

    // In first-met order.
    std::vector<orbel::ModelData_Part> parts;
    size_t instances = 0;
    size_t assemblies = 0;
    size_t propertyTables = 0;
    // Of every element met, null ones included.
    std::vector<orbel::ModelData_Appearance> appearances;

private:
    bool Add(const orbel::ModelData_SceneGraphElement& element);

    std::unordered_set<orbel::ModelData_BaseObject, orbel::internal::Base_HandleHash, orbel::internal::Base_HandleEqual>
        mySeen;
};

#endif
