#ifndef ORBEL_GLTFMODELG_PRODUCTSTRUCTURECONVERTER_HXX
#define ORBEL_GLTFMODELG_PRODUCTSTRUCTURECONVERTER_HXX

#include "GLTFBase_ParseState.hxx"
#include "GLTFModelG_EntityCache.hxx"

#include "Base_Reader_Private.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_Model.hxx"
#include "ModelG_ModelBuilder.hxx"

#include <memory>
#include <unordered_set>
#include <vector>

namespace orbel {
namespace internal {

// Turns the node tree of a scene into assemblies, instances and parts. Node
// placements are baked into the parts' vertices by their lazy providers.
class GLTFModelG_ProductStructureConverter
{
public:
    // Deeper node chains are refused.
    static constexpr size_t MaxNodeDepth = 1000;
    // Node visits of one transfer, against graphs whose shared nodes would make
    // the walk exponential.
    static constexpr size_t MaxNodeVisits = 1000000;

    GLTFModelG_ProductStructureConverter(const std::shared_ptr<const GLTFBase_ParseState>& state,
                                         const Base_MissingFilesMap& missingFiles, ModelData_Model& model,
                                         Base_UTF16String folder, double lengthScale);

    // Converts a node of the document with its subtree. A cycle, a chain deeper
    // than MaxNodeDepth or more than MaxNodeVisits visits throw GLTFException;
    // what was added before stays in the model.
    void ConvertNode(const Microsoft::glTF::Node& node);

    // Null when the entity makes no element.
    opencascade::handle<ModelData_ElementTarget> MakeInstanceTarget(const GLTFModelG_Instance& entity);
    opencascade::handle<ModelData_ElementTarget> MakeAssemblyTarget(const GLTFModelG_Assembly& entity);
    opencascade::handle<ModelData_ElementTarget> MakePartTarget(const GLTFModelG_Part& entity);

    ModelG_ModelBuilder& Builder() { return myBuilder; }

private:
    void CheckWalkLimits(const Microsoft::glTF::Node& node);
    void CheckMissingBuffers(const Microsoft::glTF::MeshPrimitive& primitive, const ModelData_Part& part);
    void AddExtras(const std::string& extras, ModelData_SceneGraphElement element) const;

    std::shared_ptr<const GLTFBase_ParseState> myState;
    Base_MissingFilesMap myMissingFiles;
    ModelG_ModelBuilder myBuilder;
    Base_UTF16String myFolder;
    std::vector<Microsoft::glTF::Node> myNodeStack;
    double myLengthScale;
    GLTFModelG_EntityCache myCache;
    std::unordered_set<const Microsoft::glTF::Node*> myPath;
    size_t myVisits = 0;
};

}
}

#endif
