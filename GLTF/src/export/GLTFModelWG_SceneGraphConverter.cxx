#include "GLTFModelWG_SceneGraphConverter.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFModelWG_ITSConverter.hxx"
#include "GLTFModelWG_PLSConverter.hxx"

#include <Base_ProgressScope.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PMIConverterImpl.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <string>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::AppendIdPolicy;

// The representation mask that asks a part for its polygonal representation.
const ModelData_RepresentationMask PolygonalRepresentationMask = 112;

template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args)
{
    return std::allocate_shared<T>(Base_Allocator<T>(), std::forward<Args>(args)...);
}

void SetPrimitiveAttribute(const Base_CoreString& accessorId, Microsoft::glTF::MeshPrimitive& primitive,
                           const char* attributeName)
{
    if (!accessorId.empty()) {
        primitive.attributes[attributeName] = std::string(accessorId.data(), accessorId.size());
    }
}

// Only a polygonal representation has shapes to export.
ModelData_PolyShapeList ShapesOf(const ModelData_Representation& representation)
{
    return ModelData_PolyRepresentation::Cast(representation).Get();
}

ModelData_Representation ChosenRepresentation(const ModelData_Part& part, const GLTF_WriterParameters& parameters)
{
    const auto* impl = part.Impl<ModelData_PartImpl>();
    return impl ? impl->Representation(parameters.RepresentationSelector()) : ModelData_Representation();
}

}

void ConvertPolyShapes(const ModelData_Representation& representation, GLTFModelWG_GeometryMap& geometryMap,
                       GLTFBase_WriterContext& context, double lengthDivisor)
{
    const ModelData_PolyShapeList shapes = ShapesOf(representation);
    for (size_t i = 0; i < shapes.Size(); ++i) {
        const ModelData_PolyVertexSet shape = shapes.Element(i);
        std::shared_ptr<GLTFModelWG_PrimitiveContext> record;
        if (shape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            record = GLTFModelWG_ITSConverter::Convert(ModelData_IndexedTriangleSet::Cast(shape), context,
                                                       lengthDivisor);
        } else if (shape.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
            record = GLTFModelWG_PLSConverter::Convert(ModelData_PolyLineSet::Cast(shape), context, lengthDivisor);
        }
        if (record) {
            geometryMap.Insert(shape, std::move(record));
        }
    }
}

GLTFModelWG_SceneGraphConverter::GLTFModelWG_SceneGraphConverter(GLTFBase_WriterContext& theContext,
                                                                 const GLTF_WriterParameters& theParameters)
    : context(&theContext)
    , parameters(&theParameters)
    , lengthDivisor(GLTFBase_Constants::LengthFactor)
{
}

GLTFModelWG_SceneGraphConverter::~GLTFModelWG_SceneGraphConverter() = default;

Base_ProgressStatus& GLTFModelWG_SceneGraphConverter::ProgressStatus()
{
    return progress;
}

bool GLTFModelWG_SceneGraphConverter::ConvertParts(const GLTFModelWG_PartList& parts)
{
    Base_ProgressScope outer(progress, -1.0f);
    outer.SetRange(0.0f, static_cast<float>(parts.size()));
    for (const auto& namedPart : parts) {
        if (progress.WasCanceled()) {
            return false;
        }
        Base_ProgressScope partScope(outer, 1.0f);
        ConvertPolyShapes(ChosenRepresentation(namedPart.first, *parameters), geometryMap, *context, lengthDivisor);
    }
    // A cancellation during the last part counts as much as an earlier one.
    if (progress.WasCanceled()) {
        return false;
    }
    return !geometryMap.IsEmpty();
}

void GLTFModelWG_SceneGraphConverter::VisitEnter(const ModelData_Instance& instance)
{
    pendingTransformation = MakeShared<GLTFModelWG_TransformationConverter>(instance.Transformation(), lengthDivisor);
    appearanceStack.Push(instance.Appearance());
    instanceNames.push_back(instance.Name().ToExtendedString());
    pendingProperties = MakeShared<GLTFModelWG_PropertyTableConverter>();
    instance.Properties().Accept(*pendingProperties);
    if (parameters->WritePMI()) {
        pendingInstancePMIPart = ModelData_Part();
        ModelData_PMIConverterImpl::Convert(instance.PMI(), pendingInstancePMIPart);
    }
}

void GLTFModelWG_SceneGraphConverter::VisitLeave(const ModelData_Instance&)
{
    appearanceStack.Pop();
    instanceNames.pop_back();
    // What the instance's element did not take must not land on an unrelated node.
    pendingTransformation.reset();
    pendingProperties.reset();
    pendingInstancePMIPart = ModelData_Part();
}

void GLTFModelWG_SceneGraphConverter::VisitEnter(const ModelData_Assembly& assembly)
{
    const Base_UTF16String name = ElementName(assembly);
    ConvertPMI(assembly, name);
    const auto node = CreateNode(name);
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
    const ModelData_PolyShapeList shapes = ShapesOf(ChosenRepresentation(part, *parameters));
    if (shapes.Size() == 0) {
        return;
    }
    appearanceStack.Push(part.Appearance());
    const Base_UTF16String name = ElementName(part);
    ConvertPMI(part, name);
    const auto node = CreateNode(name);
    TakeTransformation(*node);
    TakeProperties(part, *node);
    PushShapes(shapes, node, true);
    PopElementNodes();
    appearanceStack.Pop();
}

const GLTFModelWG_SceneGraphConverter::NodeList& GLTFModelWG_SceneGraphConverter::Nodes() const
{
    return nodeList;
}

Microsoft::glTF::Scene& GLTFModelWG_SceneGraphConverter::Scene()
{
    return scene;
}

Base_UTF16String GLTFModelWG_SceneGraphConverter::ElementName(const ModelData_SceneGraphElement& element) const
{
    const Base_UTF16String name = element.Name();
    if (name.IsEmpty() && !instanceNames.empty()) {
        return Base_UTF16String(instanceNames.back());
    }
    return name;
}

void GLTFModelWG_SceneGraphConverter::ConvertPMI(const ModelData_SceneGraphElement& element,
                                                 const Base_UTF16String& name)
{
    bool wrapped = false;
    if (parameters->WritePMI()) {
        ModelData_Part elementPMIPart;
        ModelData_PMIConverterImpl::Convert(element.PMI(), elementPMIPart);
        if (!elementPMIPart.IsNull() || !pendingInstancePMIPart.IsNull()) {
            const auto wrapper = CreateNode(name);
            TakeTransformation(*wrapper);
            PushNode(wrapper);
            if (!pendingInstancePMIPart.IsNull()) {
                ConvertPMIPart(pendingInstancePMIPart);
                pendingInstancePMIPart = ModelData_Part();
            }
            if (!elementPMIPart.IsNull()) {
                ConvertPMIPart(elementPMIPart);
            }
            wrapped = true;
        }
    }
    wrapperFlags.push_back(wrapped);
}

void GLTFModelWG_SceneGraphConverter::ConvertPMIPart(const ModelData_Part& part)
{
    const ModelData_PolyRepresentation representation = part.PolyRepresentation(PolygonalRepresentationMask);
    const ModelData_PolyShapeList shapes = representation.Get();
    if (shapes.Size() == 0) {
        return;
    }
    ConvertPolyShapes(representation, geometryMap, *context, lengthDivisor);
    PushShapes(shapes, CreateNode(part.Name()), false);
    nodeStack.pop_back();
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
    PushNode(node);
    for (size_t i = 0; i < shapes.Size(); ++i) {
        const ModelData_PolyVertexSet shape = shapes.Element(i);
        const auto child = CreateNode(shape.Name());
        AddMesh(shape, *child, childrenWithMaterial);
        PushNode(child);
        nodeStack.pop_back();
    }
}

std::shared_ptr<Microsoft::glTF::Node> GLTFModelWG_SceneGraphConverter::CreateNode(const Base_UTF16String& name) const
{
    auto node = std::make_shared<Microsoft::glTF::Node>();
    node->id = std::to_string(nodeList.size());
    node->name = name.ToUTF8().Data();
    return node;
}

void GLTFModelWG_SceneGraphConverter::PushNode(const std::shared_ptr<Microsoft::glTF::Node>& node)
{
    if (nodeStack.empty()) {
        scene.nodes.push_back(node->id);
    } else {
        nodeStack.back()->children.push_back(node->id);
    }
    nodeStack.push_back(node.get());
    nodeList.push_back(node);
}

void GLTFModelWG_SceneGraphConverter::PopElementNodes()
{
    nodeStack.pop_back();
    if (wrapperFlags.back()) {
        nodeStack.pop_back();
    }
    wrapperFlags.pop_back();
}

void GLTFModelWG_SceneGraphConverter::TakeTransformation(Microsoft::glTF::Node& node)
{
    if (pendingTransformation) {
        pendingTransformation->ApplyTransformation(node);
        pendingTransformation.reset();
    }
}

void GLTFModelWG_SceneGraphConverter::TakeProperties(const ModelData_SceneGraphElement& element,
                                                     Microsoft::glTF::Node& node)
{
    auto properties = pendingProperties ? std::move(pendingProperties)
                                        : MakeShared<GLTFModelWG_PropertyTableConverter>();
    pendingProperties.reset();
    element.Properties().Accept(*properties);
    properties->ApplyProperties(node);
}

void GLTFModelWG_SceneGraphConverter::AddMesh(const ModelData_PolyVertexSet& shape, Microsoft::glTF::Node& node,
                                              bool withMaterial)
{
    appearanceStack.Push(shape.Appearance());
    const auto record = geometryMap.Find(shape);
    if (!record) {
        appearanceStack.Pop();
        return;
    }

    auto& document = context->document;
    Microsoft::glTF::MeshPrimitive primitive;
    primitive.mode = record->mode;
    if (record->mode == Microsoft::glTF::MeshMode::Lines) {
        if (withMaterial) {
            appearanceStack.ApplyMaterial(primitive, document, false);
        }
        SetPrimitiveAttribute(record->positionAccessorId, primitive, PositionAttributeName);
    } else {
        if (withMaterial) {
            const bool writeTextures = parameters->WriteTextures() && !record->texCoordAccessorId.empty();
            appearanceStack.ApplyMaterial(primitive, document, writeTextures);
        }
        primitive.indicesAccessorId.assign(record->indicesAccessorId.data(), record->indicesAccessorId.size());
        SetPrimitiveAttribute(record->positionAccessorId, primitive, PositionAttributeName);
        SetPrimitiveAttribute(record->normalAccessorId, primitive, NormalAttributeName);
        SetPrimitiveAttribute(record->colorAccessorId, primitive, ColorAttributeName);
        SetPrimitiveAttribute(record->texCoordAccessorId, primitive, TexCoordAttributeName);
        if (record->dracoExtension) {
            primitive.SetExtension(record->dracoExtension->Clone());
        }
    }

    Microsoft::glTF::Mesh mesh;
    mesh.name = shape.Name().ToUTF8().Data();
    mesh.primitives.push_back(std::move(primitive));
    node.meshId = document.meshes.Append(std::move(mesh), AppendIdPolicy::GenerateOnEmpty).id;
    appearanceStack.Pop();
}

}
}
