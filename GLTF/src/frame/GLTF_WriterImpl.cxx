/*
 * Builds a glTF document from a model and writes it. Transfer stores the model, and WriteFile then
 * calls TransferToFile, which picks the format, converts the parts, walks the scene graph and
 * fills the document in a new context, before the formatter writes that context. The parts are
 * converted ahead of the scene graph visit, through the same converter.
 */
#include "GLTF_WriterImpl.hxx"

#include "GLTFModelWG_Helper.hxx"
#include "GLTFModelWG_SceneGraphConverter.hxx"
#include "GLTFModelWG_SceneGraphVisitorWithConverter.hxx"
#include "GLTFWM_Formatter.hxx"

#include <Base_AnalyticsCollector.hxx>
#include <Base_ConverterHelper.hxx>
#include <Base_Helper.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>

#include <utility>

namespace orbel {
namespace internal {

namespace {

const float WriterWeight = 1.0f;

// ".glb" and ".gltf" targets set the format; any other extension keeps it.
void ChooseFormat(const Base_UTF16String& path, GLTF_WriterParameters& parameters)
{
    // The choice is stored in the writer's own parameters and so outlasts the call: after a write
    // to "a.glb", a write to "b.dat" is binary too.
    if (Base_ConverterHelper::RecognizeExtension(path, Base_UTF16String(".glb"))) {
        parameters.GLTFFormat() = GLTF_WriterParameters::Binary;
    } else if (Base_ConverterHelper::RecognizeExtension(path, Base_UTF16String(".gltf"))) {
        parameters.GLTFFormat() = GLTF_WriterParameters::Text;
    }
}

bool IsKnownFormat(GLTF_WriterParameters::GLTFFormatType format)
{
    return format == GLTF_WriterParameters::Text || format == GLTF_WriterParameters::Binary;
}

Base_CoreString BufferName(const Base_UTF16String& path)
{
    Base_UTF16String baseName;
    Base_Helper::BaseName(path, baseName);
    const auto utf8 = baseName.ToUTF8();
    return Base_CoreString(utf8.Data(), utf8.Size());
}

}

GLTF_WriterImpl::GLTF_WriterImpl()
    : model(Base_UTF16String())
{ }

GLTF_WriterImpl::~GLTF_WriterImpl() = default;

bool GLTF_WriterImpl::Transfer(const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter&)
{
    // Analytics are recorded ahead of the empty check, so refused models are counted too.
    auto& collector = Base_AnalyticsCollector::GlobalInstance();
    collector.AddParam(AnalyticsToken(), Base_CoreString("format"), "gltf");
    collector.AddWriterParameters(AnalyticsToken(), parameters);
    if (theModel.IsEmpty()) {
        return false;
    }
    // Reached only for a model with content; a refused one leaves the earlier model in place.
    model = theModel;
    return true;
}

bool GLTF_WriterImpl::WriteFile(const Base_UTF16String& path)
{
    if (!TransferToFile(path) || !context) {
        return false;
    }
    return GLTFWM_Formatter::Format(path, *context);
}

float GLTF_WriterImpl::Weight() const
{
    return WriterWeight;
}

std::vector<ModelData_RepresentationMask, Base_Allocator<ModelData_RepresentationMask>>
GLTF_WriterImpl::RepresentationMasks() const
{
    return {ModelData_PolygonalMask};
}

bool GLTF_WriterImpl::TransferToFile(const Base_UTF16String& path)
{
    ChooseFormat(path, parameters);
    // A format set to anything else (the bindings store any integer) has no resource writer.
    if (!IsKnownFormat(parameters.GLTFFormat())) {
        return false;
    }

    // Each write gets its own context, so nothing of an earlier document is carried over. A
    // refused format returns before this and leaves the old context.
    context = std::allocate_shared<GLTFBase_WriterContext>(Base_Allocator<GLTFBase_WriterContext>(), parameters,
                                                           BufferName(path));
    GLTFModelWG_SceneGraphConverter converter(*context, parameters);
    const ModelData_SceneGraphElementAnyFilter filter;

    // The Y-up copy is made from the transferred model at every write, so that
    // writing twice gives the same orientation twice.
    ModelData_Model writtenModel = model;
    // The visitor below walks the same copy, so parts and scene graph agree.
    const auto parts = GLTFModelWG_Helper::PrepareParts(writtenModel, parameters, filter, ProgressStatus());

    converter.ProgressStatus() = ProgressStatus();
    if (!converter.ConvertParts(parts)) {
        return false;
    }

    GLTFModelWG_SceneGraphVisitorWithConverter visitor(converter);
    writtenModel.Accept(visitor);

    auto& document = context->document;
    for (const auto& node : converter.Nodes()) {
        // The nodes are moved out, so the converter's list is spent afterwards. Ids already set
        // are kept.
        document.nodes.Append(std::move(*node), Microsoft::glTF::AppendIdPolicy::GenerateOnEmpty);
    }
    document.SetDefaultScene(std::move(converter.Scene()), Microsoft::glTF::AppendIdPolicy::GenerateOnEmpty);

    if (parameters.UseDracoCompression()) {
        // The setting alone decides this. Listing the extension as required makes a loader without
        // Draco refuse the file rather than miss its geometry.
        document.extensionsUsed.insert(Microsoft::glTF::KHR::MeshPrimitives::DracoMeshCompression::Name);
        document.extensionsRequired.insert(Microsoft::glTF::KHR::MeshPrimitives::DracoMeshCompression::Name);
    }
    return true;
}

}
}
