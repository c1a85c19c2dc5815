#ifndef ORBEL_GLTFMODELG_PRODUCTSTRUCTURECONVERTER_HXX
#define ORBEL_GLTFMODELG_PRODUCTSTRUCTURECONVERTER_HXX

#include "GLTFBase_ParseState.hxx"
#include "GLTFModelG_EntityCache.hxx"
#include "GLTFModelG_NodeStack.hxx"

#include "Base_UTF16String.hxx"
#include "ModelData_Model.hxx"
#include "ModelG_ModelBuilder.hxx"

#include <TCollection_ExtendedString.hxx>

#include <cstdint>
#include <memory>
#include <optional>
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
    // Visits of nodes already met in one transfer, against graphs whose shared
    // nodes would make the walk exponential. First visits are not counted, so a
    // tree of any size is read.
    static constexpr size_t MaxNodeRevisits = 1000000;

    GLTFModelG_ProductStructureConverter(const std::shared_ptr<const GLTFBase_ParseState>& state,
                                         ModelData_Model& model, double lengthScale);

    // Converts a node of the document with its subtree. A cycle, a chain deeper
    // than MaxNodeDepth or more than MaxNodeRevisits visits of nodes met before
    // throw GLTFException; what was added before stays in the model.
    void ConvertNode(const Microsoft::glTF::Node& node);

    // Null when the entity makes no element.
    opencascade::handle<ModelData_ElementTarget> MakeInstanceTarget(const GLTFModelG_Instance& entity);
    opencascade::handle<ModelData_ElementTarget> MakeAssemblyTarget(const GLTFModelG_Assembly& entity);
    opencascade::handle<ModelData_ElementTarget> MakePartTarget(const GLTFModelG_Part& entity);

    ModelG_ModelBuilder& Builder() { return myBuilder; }

private:
    // Walk marks of a node, by its index in the document.
    enum Mark : uint8_t
    {
        OnPath = 1,
        Met = 2
    };

    void ConvertNodeAt(size_t index);
    void CheckWalkLimits(size_t index);
    // The builder's name for what the node makes, converted into `converted`;
    // unnamed nodes, the common case, share one empty name instead.
    const TCollection_ExtendedString& NodeName(const Microsoft::glTF::Node& node,
                                               std::optional<TCollection_ExtendedString>& converted) const;
    // The mesh's name as the providers take it, converted once per mesh.
    const Base_UTF16String& MeshName(size_t meshIndex);
    void AddExtras(const std::string& extras, ModelData_SceneGraphElement element) const;

    std::shared_ptr<const GLTFBase_ParseState> myState;
    ModelG_ModelBuilder myBuilder;
    GLTFModelG_NodeStack myNodeStack;
    double myLengthScale;
    GLTFModelG_EntityCache myCache;
    std::vector<uint8_t> myMarks;
    size_t myRevisits = 0;
    std::vector<std::optional<Base_UTF16String>> myMeshNames;
    const TCollection_ExtendedString myNoName;
};

}
}

#endif
