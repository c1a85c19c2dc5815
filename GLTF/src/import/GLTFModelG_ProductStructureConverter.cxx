#include "GLTFModelG_ProductStructureConverter.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFModelG_PolyRepresentationProvider.hxx"
#include "GLTFModelG_PropertyTableConverter.hxx"
#include "GLTFModelG_TransformationConverter.hxx"

#include "Base_Allocator.hxx"
#include "Base_FileSystemHelper.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_PropertyTable.hxx"

#include <TCollection_ExtendedString.hxx>

namespace orbel {
namespace internal {

namespace {

using namespace Microsoft::glTF;

TCollection_ExtendedString BuilderName(const std::string& utf8)
{
    return TCollection_ExtendedString(utf8.c_str(), true);
}

bool HasNoPlacement(const Node& node)
{
    return node.rotation == Quaternion() && node.scale == Vector3{1.0f, 1.0f, 1.0f} &&
        node.translation == Vector3{0.0f, 0.0f, 0.0f} && node.matrix == Matrix4();
}

// Only the placements of the nodes on the path are read from the stack. A node met
// through many paths is pushed each time, so its name, extras and children stay out.
Node Placement(const Node& node)
{
    Node placement;
    placement.matrix = node.matrix;
    placement.rotation = node.rotation;
    placement.scale = node.scale;
    placement.translation = node.translation;
    return placement;
}

// The conditions under which a child makes a part or an assembly of its own.
bool MakesElement(const Node& child)
{
    return !child.meshId.empty() || child.children.size() >= 2 || (child.children.size() == 1 && !child.name.empty());
}

}

GLTFModelG_ProductStructureConverter::GLTFModelG_ProductStructureConverter(
    const std::shared_ptr<const GLTFBase_ParseState>& state, const Base_MissingFilesMap& missingFiles,
    ModelData_Model& model, Base_UTF16String folder, double lengthScale)
    : myState(state)
    , myMissingFiles(missingFiles)
    , myBuilder(model)
    , myFolder(std::move(folder))
    , myLengthScale(lengthScale)
    , myCache(*this)
{ }

void GLTFModelG_ProductStructureConverter::CheckWalkLimits(const Node& node)
{
    if (myPath.count(&node) != 0) {
        throw GLTFException("Node " + node.id + " is its own descendant");
    }
    if (myNodeStack.size() >= MaxNodeDepth) {
        throw GLTFException("Node chain deeper than " + std::to_string(MaxNodeDepth) + " nodes");
    }
    if (++myVisits > MaxNodeVisits) {
        throw GLTFException("Node graph needs more than " + std::to_string(MaxNodeVisits) + " node visits");
    }
}

void GLTFModelG_ProductStructureConverter::ConvertNode(const Node& node)
{
    CheckWalkLimits(node);
    myNodeStack.push_back(Placement(node));
    myPath.insert(&node);

    const GLTFModelG_Instance instance(node);
    const GLTFModelG_Assembly assembly(node);
    const GLTFModelG_Part part(node);
    myCache.EnterInstance(instance);
    myCache.EnterAssembly(assembly);
    myCache.EnterPart(part);
    for (const std::string& childId : node.children) {
        ConvertNode(myState->document.nodes.Get(childId));
    }
    if (myCache.HasTarget(assembly)) {
        myBuilder.VisitLeaveAssembly();
    }

    myPath.erase(&node);
    myNodeStack.pop_back();
    if (myCache.HasTarget(instance)) {
        myBuilder.VisitLeaveInstance();
    }
}

opencascade::handle<ModelData_ElementTarget>
GLTFModelG_ProductStructureConverter::MakeInstanceTarget(const GLTFModelG_Instance& entity)
{
    const Document& document = myState->document;
    const Node& node = document.nodes.Get(entity.id);
    bool needed = !node.meshId.empty();
    for (size_t i = 0; !needed && i < node.children.size(); ++i) {
        needed = MakesElement(document.nodes.Get(node.children[i]));
    }
    if (!needed) {
        return nullptr;
    }
    opencascade::handle<ModelData_ElementTarget> target = myBuilder.CreateInstance(BuilderName(node.name));
    if (HasNoPlacement(node) && myBuilder.IsAtRoot()) {
        return nullptr;
    }
    return target;
}

opencascade::handle<ModelData_ElementTarget>
GLTFModelG_ProductStructureConverter::MakeAssemblyTarget(const GLTFModelG_Assembly& entity)
{
    const Node& node = myState->document.nodes.Get(entity.id);
    if (node.children.empty() || (node.children.size() == 1 && node.meshId.empty() && node.name.empty())) {
        return nullptr;
    }
    opencascade::handle<ModelData_ElementTarget> target = myBuilder.CreateAssembly(BuilderName(node.name));
    AddExtras(node.extras, target->Element());
    return target;
}

opencascade::handle<ModelData_ElementTarget>
GLTFModelG_ProductStructureConverter::MakePartTarget(const GLTFModelG_Part& entity)
{
    if (entity.id.empty()) {
        return nullptr;
    }
    const Node& node = myState->document.nodes.Get(entity.nodeId);
    opencascade::handle<ModelData_ElementTarget> target = myBuilder.CreatePart(BuilderName(node.name));
    ModelData_Part part = target->Part();
    const Mesh& mesh = myState->document.meshes.Get(entity.id);
    const Base_UTF16String meshName(BuilderName(mesh.name));

    ModelData_PolyRepresentation representation;
    const auto trsf = GLTFModelG_TransformationConverter::Accumulate(myNodeStack, myLengthScale);
    for (const MeshPrimitive& primitive : mesh.primitives) {
        CheckMissingBuffers(primitive, part);
        representation.AddProvider(std::allocate_shared<GLTFModelG_PolyRepresentationProvider>(
            Base_Allocator<GLTFModelG_PolyRepresentationProvider>(), myState, primitive, meshName, trsf,
            myLengthScale));
    }
    part.AddRepresentation(representation);
    AddExtras(node.extras, part);
    return target;
}

// Buffers named by a file are recorded when the file is not there. Parsing makes
// every buffer inline, so this only finds buffers that were never read.
void GLTFModelG_ProductStructureConverter::CheckMissingBuffers(const MeshPrimitive& primitive,
                                                               const ModelData_Part& part)
{
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) {
        return;
    }
    const Document& document = myState->document;
    const Accessor& accessor = document.accessors.Get(position->second);
    if (accessor.bufferViewId.empty()) {
        return;
    }
    const Buffer& buffer = document.buffers.Get(document.bufferViews.Get(accessor.bufferViewId).bufferId);
    if (buffer.uri.empty() || buffer.uri.find(GLTFBase_Constants::DataUriScheme) != std::string::npos) {
        return;
    }
    const Base_UTF16String path = myFolder + Base_UTF16String("/") + Base_UTF16String(buffer.uri.c_str());
    if (!Base_FileSystemHelper::FileExists(path)) {
        Base_MissingFilesMap::mapped_type paths;
        paths.push_back(path);
        myMissingFiles.emplace(part, std::move(paths));
    }
}

void GLTFModelG_ProductStructureConverter::AddExtras(const std::string& extras,
                                                     ModelData_SceneGraphElement element) const
{
    ModelData_PropertyTable table;
    GLTFModelG_PropertyTableConverter::Convert(extras, table);
    if (!table.IsEmpty()) {
        element.AddProperties(table);
    }
}

}
}
