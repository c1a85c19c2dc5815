/*
 * Adapts the model's visitor interface to the scene-graph converter, so that the converter itself
 * need not derive from it.
 */
#ifndef ORBEL_GLTFMODELWG_SCENEGRAPHVISITORWITHCONVERTER_HXX
#define ORBEL_GLTFMODELWG_SCENEGRAPHVISITORWITHCONVERTER_HXX

#include <ModelData_Model.hxx>

namespace orbel {
namespace internal {

// A forward declaration is enough here, as the class is used just by reference and pointer.
class GLTFModelWG_SceneGraphConverter;

// Hands the model walk to the scene-graph converter; the walk always descends.
class GLTFModelWG_SceneGraphVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    explicit GLTFModelWG_SceneGraphVisitorWithConverter(GLTFModelWG_SceneGraphConverter& converter);
    ~GLTFModelWG_SceneGraphVisitorWithConverter() override;

    void operator()(const ModelData_Part& part) override;
    // The result tells the walk whether to descend.
    bool VisitEnter(const ModelData_Instance& instance) override;
    bool VisitEnter(const ModelData_Assembly& assembly) override;
    void VisitLeave(const ModelData_Instance& instance) override;
    void VisitLeave(const ModelData_Assembly& assembly) override;

private:
    // Not owned: the destructor leaves the converter alone, and the creator must keep it alive
    // during the walk.
    GLTFModelWG_SceneGraphConverter* myConverter;
};

}
}

#endif
