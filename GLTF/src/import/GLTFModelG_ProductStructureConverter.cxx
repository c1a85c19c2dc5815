/*
 * Walks a node and its subtree depth first and opens instances, assemblies and parts in the
 * builder on the way. ConvertNodeAt checks the limits, pushes the node, enters its instance,
 * assembly and part in that order, visits the children and then closes what it opened, so the
 * stack holds the chain from the start node down to the current one. MakePartTarget relies on this
 * when it takes the placement from the stack. Geometry is not converted here; a part only receives
 * providers. The walk marks and the revisit count last as long as the converter and so span
 * several ConvertNode calls.
 */
#include "GLTFModelG_ProductStructureConverter.hxx"

#include "GLTFModelG_PolyRepresentationProvider.hxx"
#include "GLTFModelG_PropertyTableConverter.hxx"
#include "GLTFModelG_TransformationConverter.hxx"

#include "Base_Allocator.hxx"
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

// The conditions under which a child makes a part or an assembly of its own.
bool MakesElement(const Node& child)
{
    // Mirrors the tests in MakePartTarget and MakeAssemblyTarget and must change with them: an
    // unnamed child without a mesh that has one child of its own makes nothing.
    return !child.meshId.empty() || child.children.size() >= 2 || (child.children.size() == 1 && !child.name.empty());
}

}

GLTFModelG_ProductStructureConverter::GLTFModelG_ProductStructureConverter(
    const std::shared_ptr<const GLTFBase_ParseState>& state, ModelData_Model& model, double lengthScale)
    : myState(state)
    , myBuilder(model)
    , myNodeStack(lengthScale)
    , myLengthScale(lengthScale)
    , myCache(*this, state->document.nodes.Size())
    , myMarks(state->document.nodes.Size(), 0)
    , myMeshNames(state->document.meshes.Size())
    , myNoName(BuilderName(std::string()))
{ }

void GLTFModelG_ProductStructureConverter::ConvertNode(const Node& node)
{
    ConvertNodeAt(myState->document.nodes.GetIndex(node.id));
}

void GLTFModelG_ProductStructureConverter::CheckWalkLimits(size_t index)
{
    const Node& node = myState->document.nodes.Get(index);
    if (myMarks[index] & OnPath) {
        throw GLTFException("Node " + node.id + " is its own descendant");
    }
    // Tested before the push, so the 1000th node of a chain passes and the 1001st throws.
    if (myNodeStack.Size() >= MaxNodeDepth) {
        throw GLTFException("Node chain deeper than " + std::to_string(MaxNodeDepth) + " nodes");
    }
    // The Met test comes first, so a first visit does not touch the counter; a node shared by two
    // parents counts once, on its second visit.
    if ((myMarks[index] & Met) && ++myRevisits > MaxNodeRevisits) {
        throw GLTFException("Node graph needs more than " + std::to_string(MaxNodeRevisits) +
                            " visits of nodes met before");
    }
}

void GLTFModelG_ProductStructureConverter::ConvertNodeAt(size_t index)
{
    CheckWalkLimits(index);
    const Microsoft::glTF::IndexedContainer<const Node>& nodes = myState->document.nodes;
    const Node& node = nodes.Get(index);
    myNodeStack.Push(node);
    // Set before the children are visited, so a descendant that leads back to this node is caught.
    myMarks[index] |= OnPath | Met;

    const bool hasInstance = myCache.EnterInstance(GLTFModelG_Instance(node, index));
    const bool hasAssembly = myCache.EnterAssembly(GLTFModelG_Assembly(node, index));
    // Entered after the node is pushed, as the part's placement includes the node's own; the
    // result is unused because no leave call follows for parts.
    myCache.EnterPart(GLTFModelG_Part(node, index));
    for (const std::string& childId : node.children) {
        ConvertNodeAt(nodes.GetIndex(childId));
    }
    if (hasAssembly) {
        myBuilder.VisitLeaveAssembly();
    }

    // Met stays set for the revisit count; clearing OnPath lets a sibling branch reach this node
    // again without being taken for a cycle.
    myMarks[index] &= static_cast<uint8_t>(~OnPath);
    myNodeStack.Pop();
    if (hasInstance) {
        myBuilder.VisitLeaveInstance();
    }
}

opencascade::handle<ModelData_ElementTarget>
GLTFModelG_ProductStructureConverter::MakeInstanceTarget(const GLTFModelG_Instance& entity)
{
    const Document& document = myState->document;
    const Node& node = *entity.node;
    bool needed = !node.meshId.empty();
    for (size_t i = 0; !needed && i < node.children.size(); ++i) {
        needed = MakesElement(document.nodes.Get(node.children[i]));
    }
    if (!needed) {
        return nullptr;
    }
    std::optional<TCollection_ExtendedString> name;
    opencascade::handle<ModelData_ElementTarget> target = myBuilder.CreateInstance(NodeName(node, name));
    if (HasNoPlacement(node) && myBuilder.IsAtRoot()) {
        return nullptr;
    }
    return target;
}

opencascade::handle<ModelData_ElementTarget>
GLTFModelG_ProductStructureConverter::MakeAssemblyTarget(const GLTFModelG_Assembly& entity)
{
    const Node& node = *entity.node;
    // A lone child needs an assembly only when the node has a name or a mesh: an unnamed, meshless
    // node with one child is passed over, though its child is still visited.
    if (node.children.empty() || (node.children.size() == 1 && node.meshId.empty() && node.name.empty())) {
        return nullptr;
    }
    std::optional<TCollection_ExtendedString> name;
    opencascade::handle<ModelData_ElementTarget> target = myBuilder.CreateAssembly(NodeName(node, name));
    AddExtras(node.extras, target->Element());
    return target;
}

opencascade::handle<ModelData_ElementTarget>
GLTFModelG_ProductStructureConverter::MakePartTarget(const GLTFModelG_Part& entity)
{
    const Node& node = *entity.node;
    if (node.meshId.empty()) {
        return nullptr;
    }
    std::optional<TCollection_ExtendedString> name;
    opencascade::handle<ModelData_ElementTarget> target = myBuilder.CreatePart(NodeName(node, name));
    ModelData_Part part = target->Part();
    const size_t meshIndex = myState->document.meshes.GetIndex(node.meshId);
    const Mesh& mesh = myState->document.meshes.Get(meshIndex);

    ModelData_PolyRepresentation representation;
    const auto context = std::allocate_shared<GLTFModelG_PartContext>(
        Base_Allocator<GLTFModelG_PartContext>(), myState, MeshName(meshIndex), myNodeStack.Position(), myLengthScale);
    // Must stay a reference into the document: the provider keeps a reference to the primitive,
    // and a loop copy would be gone when Produce runs.
    for (const MeshPrimitive& primitive : mesh.primitives) {
        representation.AddProvider(std::allocate_shared<GLTFModelG_PolyRepresentationProvider>(
            Base_Allocator<GLTFModelG_PolyRepresentationProvider>(), context, primitive));
    }
    part.AddRepresentation(representation);
    AddExtras(node.extras, part);
    return target;
}

const TCollection_ExtendedString&
GLTFModelG_ProductStructureConverter::NodeName(const Node& node,
                                               std::optional<TCollection_ExtendedString>& converted) const
{
    if (node.name.empty()) {
        return myNoName;
    }
    // The result refers into the caller's optional, which must outlive its use.
    return converted.emplace(BuilderName(node.name));
}

const Base_UTF16String& GLTFModelG_ProductStructureConverter::MeshName(size_t meshIndex)
{
    // The optional tells an unconverted name from an empty one, and the vector keeps its size, so
    // returned references stay valid.
    std::optional<Base_UTF16String>& name = myMeshNames[meshIndex];
    if (!name) {
        name = Base_UTF16String(BuilderName(myState->document.meshes.Get(meshIndex).name));
    }
    return *name;
}

void GLTFModelG_ProductStructureConverter::AddExtras(const std::string& extras,
                                                     ModelData_SceneGraphElement element) const
{
    // No extras make no properties, so no table is made for them.
    if (extras.empty()) {
        return;
    }
    ModelData_PropertyTable table;
    GLTFModelG_PropertyTableConverter::Convert(extras, table);
    if (!table.IsEmpty()) {
        element.AddProperties(table);
    }
}

}
}
