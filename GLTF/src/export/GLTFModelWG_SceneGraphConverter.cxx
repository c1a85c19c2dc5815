/*
 * Builds the glTF node tree in two passes. ConvertParts first turns the shapes of the listed parts
 * into geometry records kept in the geometry map; the visit methods then create nodes and meshes
 * that look those records up, so the geometry pass has to run before the walk, or part nodes come
 * out without meshes. Entering an instance makes no node: its transformation, properties and PMI
 * stay pending until the assembly or part below takes them. The stacks of nodes, appearances,
 * instance names and wrapper flags follow the depth of the walk, so each push needs its matching
 * pop.
 */
#include "GLTFModelWG_SceneGraphConverter.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFModelWG_DracoBatch.hxx"
#include "GLTFModelWG_ITSConverter.hxx"
#include "GLTFModelWG_PLSConverter.hxx"
#include "GLTFModelWG_VertexAttribute.hxx"

#include <Base_ProgressScope.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PMIConverterImpl.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <optional>
#include <string>
#include <vector>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::AppendIdPolicy;

// The object and its reference counts come from Base_Allocator, which std::make_shared would
// bypass.
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args)
{
    return std::allocate_shared<T>(Base_Allocator<T>(), std::forward<Args>(args)...);
}

void SetPrimitiveAttributes(const GLTFModelWG_PrimitiveContext& record, Microsoft::glTF::MeshPrimitive& primitive)
{
    // Each row pairs a glTF semantic with a pointer to the record member holding the accessor id,
    // so another vertex attribute needs a row there and no change here.
    for (const auto& row : GLTFModelWG_VertexAttribute::Rows()) {
        const Base_CoreString& accessorId = record.*row.accessorId;
        // An empty id means that the shape lacks this attribute; writing it would leave a
        // reference to no accessor.
        if (!accessorId.empty()) {
            primitive.attributes[row.semantic] = std::string(accessorId.data(), accessorId.size());
        }
    }
}

// Only a polygonal representation has shapes to export.
ModelData_PolyShapeList ShapesOf(const ModelData_Representation& representation)
{
    return ModelData_PolyRepresentation::Cast(representation).Get();
}

// The Draco batch, the geometry pass and the walk all choose through this function. If they chose
// differently, the walk would look up shapes that were not converted.
ModelData_Representation ChosenRepresentation(const ModelData_Part& part, const GLTF_WriterParameters& parameters)
{
    const auto* impl = part.Impl<ModelData_PartImpl>();
    return impl ? impl->Representation(parameters.RepresentationSelector()) : ModelData_Representation();
}

// The triangle sets of every part's chosen representation, in the order the
// geometry pass meets them.
std::vector<ModelData_IndexedTriangleSet> TriangleSetsOf(const GLTFModelWG_PartList& parts,
                                                         const GLTF_WriterParameters& parameters)
{
    std::vector<ModelData_IndexedTriangleSet> sets;
    for (const auto& namedPart : parts) {
        const ModelData_PolyShapeList shapes = ShapesOf(ChosenRepresentation(namedPart.first, parameters));
        for (size_t i = 0; i < shapes.Size(); ++i) {
            const ModelData_PolyVertexSet shape = shapes.Element(i);
            // Polyline sets are left out because the batch encodes triangle sets;
            // ConvertPolyShapes sends them to their own converter.
            if (shape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                sets.push_back(ModelData_IndexedTriangleSet::Cast(shape));
            }
        }
    }
    return sets;
}

}

// Dispatches on the exact type of each shape. A shape of another type gets no record, and its node
// later stays without a mesh.
void ConvertPolyShapes(const ModelData_Representation& representation, GLTFModelWG_GeometryMap& geometryMap,
                       GLTFBase_WriterContext& context, double lengthDivisor, const GLTFModelWG_DracoBatch* batch,
                       Base_ProgressScope* progress)
{
    const ModelData_PolyShapeList shapes = ShapesOf(representation);
    if (progress) {
        progress->SetRange(0.0f, static_cast<float>(shapes.Size()));
    }
    for (size_t i = 0; i < shapes.Size(); ++i) {
        const ModelData_PolyVertexSet shape = shapes.Element(i);
        std::shared_ptr<GLTFModelWG_PrimitiveContext> record;
        if (shape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            const auto triangleSet = ModelData_IndexedTriangleSet::Cast(shape);
            // Both ways yield the same kind of record, so the walk need not know whether a batch
            // was used; AddMesh just checks the record for a Draco extension.
            record = batch ? batch->Convert(triangleSet, context, lengthDivisor)
                           : GLTFModelWG_ITSConverter::Convert(triangleSet, context, lengthDivisor);
        } else if (shape.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
            record = GLTFModelWG_PLSConverter::Convert(ModelData_PolyLineSet::Cast(shape), context, lengthDivisor);
        }
        // A shape without a record stays out of the map, which lets ConvertParts detect that
        // nothing at all was converted.
        if (record) {
            geometryMap.Insert(shape, std::move(record));
        }
        // Shapes without a record advance the scope too, since the range counts them: with 4
        // shapes, 4 increments are needed to reach its end.
        if (progress) {
            progress->Increment();
        }
    }
}

// Keeps the addresses of both arguments, so the context and the parameters must outlive the
// converter.
GLTFModelWG_SceneGraphConverter::GLTFModelWG_SceneGraphConverter(GLTFBase_WriterContext& theContext,
                                                                 const GLTF_WriterParameters& theParameters)
    : myContext(&theContext)
    , myParameters(&theParameters)
    , myLengthDivisor(GLTFBase_Constants::LengthFactor)
{ }

GLTFModelWG_SceneGraphConverter::~GLTFModelWG_SceneGraphConverter() = default;

Base_ProgressStatus& GLTFModelWG_SceneGraphConverter::ProgressStatus()
{
    return myProgress;
}

bool GLTFModelWG_SceneGraphConverter::ConvertParts(const GLTFModelWG_PartList& parts)
{
    // Stays empty without Draco compression. It is filled before the loop because it takes the
    // triangle sets of all parts together, and it has to live until the last part has read its
    // encodings.
    std::optional<GLTFModelWG_DracoBatch> batch;
    if (myParameters->UseDracoCompression()) {
        batch.emplace(TriangleSetsOf(parts, *myParameters), myLengthDivisor, myProgress);
    }
    Base_ProgressScope outer(myProgress, -1.0f);
    outer.SetRange(0.0f, static_cast<float>(parts.size()));
    for (const auto& namedPart : parts) {
        // Cancellation is tested between parts; ConvertPolyShapes has no test of its own and runs
        // through the shapes of a part once begun.
        if (myProgress.WasCanceled()) {
            return false;
        }
        // Each part takes one unit of the outer range however many shapes it has: with 5 parts,
        // each covers a fifth.
        Base_ProgressScope partScope(outer, 1.0f);
        ConvertPolyShapes(ChosenRepresentation(namedPart.first, *myParameters), myGeometryMap, *myContext,
                          myLengthDivisor, batch ? &*batch : nullptr, &partScope);
    }
    // A cancellation during the last part counts as much as an earlier one.
    if (myProgress.WasCanceled()) {
        return false;
    }
    // False stands for a cancellation as well as for an empty result; the caller can tell them
    // apart through ProgressStatus().
    return !myGeometryMap.IsEmpty();
}

// One pending slot of each kind is enough for nested instances: an assembly takes what is pending
// before the walk enters the instances inside it.
void GLTFModelWG_SceneGraphConverter::VisitEnter(const ModelData_Instance& instance)
{
    myPendingTransformation =
        MakeShared<GLTFModelWG_TransformationConverter>(instance.Transformation(), myLengthDivisor);
    // Lies below the appearances of the part and its shapes, which are pushed later, and stays
    // until VisitLeave.
    myAppearanceStack.Push(instance.Appearance());
    myInstanceNames.push_back(instance.Name().ToExtendedString());
    myPendingProperties = MakeShared<GLTFModelWG_PropertyTableConverter>();
    instance.Properties().Accept(*myPendingProperties);
    if (myParameters->WritePMI()) {
        // Starts from a null part, so that the null test in ConvertPMI speaks of this instance and
        // not of an earlier one.
        myPendingInstancePMIPart = ModelData_Part();
        ModelData_PMIConverterImpl::Convert(instance.PMI(), myPendingInstancePMIPart);
    }
}

// A part without shapes takes nothing, so its instance arrives here with everything still pending.
// Without the resets, a later element outside any instance would pick up that placement and those
// properties.
void GLTFModelWG_SceneGraphConverter::VisitLeave(const ModelData_Instance&)
{
    myAppearanceStack.Pop();
    myInstanceNames.pop_back();
    // What the instance's element did not take must not land on an unrelated node.
    myPendingTransformation.reset();
    myPendingProperties.reset();
    myPendingInstancePMIPart = ModelData_Part();
}

void GLTFModelWG_SceneGraphConverter::VisitEnter(const ModelData_Assembly& assembly)
{
    const Base_UTF16String name = ElementName(assembly);
    // Has to come before CreateNode: it may push a wrapper that becomes the parent of the
    // assembly's node, and those pushes change the id the next node gets.
    ConvertPMI(assembly, name);
    const auto node = CreateNode(name);
    // Does nothing when a PMI wrapper has already taken the transformation; the node then inherits
    // it from that parent.
    TakeTransformation(*node);
    TakeProperties(assembly, *node);
    PushNode(node);
}

void GLTFModelWG_SceneGraphConverter::VisitLeave(const ModelData_Assembly&)
{
    PopElementNodes();
}

void GLTFModelWG_SceneGraphConverter::operator()(const ModelData_Part& part)
{
    const ModelData_PolyShapeList shapes = ShapesOf(ChosenRepresentation(part, *myParameters));
    // Leaves before anything is pushed, so no pop is due and no node is made.
    if (shapes.Size() == 0) {
        return;
    }
    myAppearanceStack.Push(part.Appearance());
    const Base_UTF16String name = ElementName(part);
    ConvertPMI(part, name);
    const auto node = CreateNode(name);
    TakeTransformation(*node);
    TakeProperties(part, *node);
    // Leaves the part's node on top of the stack, where PopElementNodes expects it.
    PushShapes(shapes, node, true);
    PopElementNodes();
    myAppearanceStack.Pop();
}

const GLTFModelWG_SceneGraphConverter::NodeList& GLTFModelWG_SceneGraphConverter::Nodes() const
{
    return myNodeList;
}

Microsoft::glTF::Scene& GLTFModelWG_SceneGraphConverter::Scene()
{
    return myScene;
}

// The element's own name wins; otherwise the innermost instance lends its name. An unnamed part
// under an instance "Bolt:3" gives a node "Bolt:3"; outside any instance the name stays empty.
Base_UTF16String GLTFModelWG_SceneGraphConverter::ElementName(const ModelData_SceneGraphElement& element) const
{
    const Base_UTF16String name = element.Name();
    if (name.IsEmpty() && !myInstanceNames.empty()) {
        return Base_UTF16String(myInstanceNames.back());
    }
    return name;
}

// When the element or its instance has PMI, puts a wrapper node on the stack, so that the PMI
// nodes and the element's node become siblings below it.
void GLTFModelWG_SceneGraphConverter::ConvertPMI(const ModelData_SceneGraphElement& element,
                                                 const Base_UTF16String& name)
{
    bool wrapped = false;
    if (myParameters->WritePMI()) {
        ModelData_Part elementPMIPart;
        ModelData_PMIConverterImpl::Convert(element.PMI(), elementPMIPart);
        if (!elementPMIPart.IsNull() || !myPendingInstancePMIPart.IsNull()) {
            const auto wrapper = CreateNode(name);
            // The placement goes on the wrapper, so PMI and element both inherit it, and exactly
            // once.
            TakeTransformation(*wrapper);
            PushNode(wrapper);
            if (!myPendingInstancePMIPart.IsNull()) {
                ConvertPMIPart(myPendingInstancePMIPart);
                // Cleared once written, or the next element inside this one would write the same
                // PMI again.
                myPendingInstancePMIPart = ModelData_Part();
            }
            if (!elementPMIPart.IsNull()) {
                ConvertPMIPart(elementPMIPart);
            }
            wrapped = true;
        }
    }
    // Pushed even when PMI is not written, because PopElementNodes takes one flag off for each
    // element.
    myWrapperFlags.push_back(wrapped);
}

void GLTFModelWG_SceneGraphConverter::ConvertPMIPart(const ModelData_Part& part)
{
    const ModelData_PolyRepresentation representation = part.PolyRepresentation(ModelData_PolygonalMask);
    const ModelData_PolyShapeList shapes = representation.Get();
    if (shapes.Size() == 0) {
        return;
    }
    // PMI parts arise during the walk, so ConvertParts has not seen them and their geometry is
    // converted here, without batch or progress. It must be in the map before PushShapes looks it
    // up.
    ConvertPolyShapes(representation, myGeometryMap, *myContext, myLengthDivisor, nullptr, nullptr);
    PushShapes(shapes, CreateNode(part.Name()), false);
    // Removes the PMI node, so that the wrapper is on top again for the next PMI node or the
    // element.
    myNodeStack.pop_back();
}

// One shape goes on the node itself; several become child nodes of it, one mesh each.
void GLTFModelWG_SceneGraphConverter::PushShapes(const ModelData_PolyShapeList& shapes,
                                                 const std::shared_ptr<Microsoft::glTF::Node>& node,
                                                 bool childrenWithMaterial)
{
    if (shapes.Size() == 1) {
        AddMesh(shapes.Element(0), *node, true);
        PushNode(node);
        return;
    }
    // The parent must be in the node list before a child is created, or both would get the same
    // id. A parent "4" with three shapes gets the children "5", "6" and "7".
    PushNode(node);
    for (size_t i = 0; i < shapes.Size(); ++i) {
        const ModelData_PolyVertexSet shape = shapes.Element(i);
        const auto child = CreateNode(shape.Name());
        AddMesh(shape, *child, childrenWithMaterial);
        PushNode(child);
        // Leaves the stack but not the node list, so the next child hangs below the parent and not
        // below its sibling.
        myNodeStack.pop_back();
    }
}

std::shared_ptr<Microsoft::glTF::Node> GLTFModelWG_SceneGraphConverter::CreateNode(const Base_UTF16String& name) const
{
    auto node = std::make_shared<Microsoft::glTF::Node>();
    // The id is the index the node will have in the list, so a node must be pushed before another
    // one is created.
    node->id = std::to_string(myNodeList.size());
    node->name = name.ToUTF8().Data();
    return node;
}

void GLTFModelWG_SceneGraphConverter::PushNode(const std::shared_ptr<Microsoft::glTF::Node>& node)
{
    // With an empty stack the node has no parent and becomes a root of the scene.
    if (myNodeStack.empty()) {
        myScene.nodes.push_back(node->id);
    } else {
        myNodeStack.back()->children.push_back(node->id);
    }
    // The stack holds plain pointers; the shared pointer added to the node list keeps the node
    // alive after its pop.
    myNodeStack.push_back(node.get());
    myNodeList.push_back(node);
}

// Undoes one ConvertPMI and one PushNode, in reverse order: first the element's node, then the
// wrapper if the flag says there is one.
void GLTFModelWG_SceneGraphConverter::PopElementNodes()
{
    myNodeStack.pop_back();
    if (myWrapperFlags.back()) {
        myNodeStack.pop_back();
    }
    myWrapperFlags.pop_back();
}

void GLTFModelWG_SceneGraphConverter::TakeTransformation(Microsoft::glTF::Node& node)
{
    if (myPendingTransformation) {
        myPendingTransformation->ApplyTransformation(node);
        myPendingTransformation.reset();
    }
}

void GLTFModelWG_SceneGraphConverter::TakeProperties(const ModelData_SceneGraphElement& element,
                                                     Microsoft::glTF::Node& node)
{
    // Continues the object already filled from the instance, so that the properties of instance
    // and element end up in the same extras. An element outside any instance starts with an empty
    // one.
    auto properties =
        myPendingProperties ? std::move(myPendingProperties) : MakeShared<GLTFModelWG_PropertyTableConverter>();
    myPendingProperties.reset();
    element.Properties().Accept(*properties);
    properties->ApplyProperties(node);
}

// Appends a new mesh for each occurrence, because the material depends on the appearances stacked
// at that moment; the accessors in the record are shared.
void GLTFModelWG_SceneGraphConverter::AddMesh(const ModelData_PolyVertexSet& shape, Microsoft::glTF::Node& node,
                                              bool withMaterial)
{
    myAppearanceStack.Push(shape.Appearance());
    const auto record = myGeometryMap.Find(shape);
    // The node stays in the tree without a mesh. The appearance pushed above has to come off on
    // this way out too.
    if (!record) {
        myAppearanceStack.Pop();
        return;
    }

    auto& document = myContext->document;
    Microsoft::glTF::MeshPrimitive primitive;
    primitive.mode = record->mode;
    if (withMaterial) {
        // Lines have no texture coordinates, so they never get textures.
        const bool writeTextures = myParameters->WriteTextures() && !record->texCoordAccessorId.empty();
        myAppearanceStack.ApplyMaterial(primitive, document, writeTextures);
    }
    primitive.indicesAccessorId.assign(record->indicesAccessorId.data(), record->indicesAccessorId.size());
    SetPrimitiveAttributes(*record, primitive);
    // The record serves further occurrences of the shape, so each primitive gets its own copy of
    // the extension.
    if (record->dracoExtension) {
        primitive.SetExtension(record->dracoExtension->Clone());
    }

    Microsoft::glTF::Mesh mesh;
    mesh.name = shape.Name().ToUTF8().Data();
    mesh.primitives.push_back(std::move(primitive));
    // The mesh has no id yet, so Append generates one, which links the node to it.
    node.meshId = document.meshes.Append(std::move(mesh), AppendIdPolicy::GenerateOnEmpty).id;
    myAppearanceStack.Pop();
}

}
}
