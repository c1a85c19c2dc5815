/*
 * Reads glTF in two steps that share the context: ReadFile parses a file into it, and Transfer
 * turns the parsed state into model content. Transfer converts the root nodes first, then sets the
 * units and finalizes the import with the reader's parameters.
 */
#include "GLTF_ReaderImpl.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFModelG_ProductStructureConverter.hxx"
#include "GLTFRM_Parser.hxx"

#include "Base_AnalyticsCollector.hxx"
#include "Base_CoreString.hxx"
#include "Base_Helper.hxx"
#include "ModelG_ReaderHelper.hxx"

namespace orbel {
namespace internal {

namespace {

constexpr float ReaderWeight = 50.0f;

}

GLTF_ReaderImpl::GLTF_ReaderImpl()
    : context(std::allocate_shared<GLTFBase_ReaderContext>(Base_Allocator<GLTFBase_ReaderContext>()))
{ }

bool GLTF_ReaderImpl::ReadFile(const Base_UTF16String& path)
{
    Base_AnalyticsCollector& collector = Base_AnalyticsCollector::GlobalInstance();
    collector.AddParam(AnalyticsToken(), Base_CoreString("format"), "gltf");
    collector.AddReaderParameters(AnalyticsToken(), parameters);
    GLTFRM_Parser parser;
    return parser.Parse(path, *context);
}

bool GLTF_ReaderImpl::Transfer(ModelData_Model& model)
{
    // This shared pointer keeps the parsed state alive through the whole conversion.
    const std::shared_ptr<const GLTFBase_ParseState> state = context->state;
    {
        // The scope destroys the converter before the units are set and the model is finalized.
        GLTFModelG_ProductStructureConverter converter(state, model, GLTFBase_Constants::LengthFactor);
        const Microsoft::glTF::Document& document = state->document;
        // The first scene is taken, whatever default scene the document names.
        const Microsoft::glTF::Scene& scene = document.scenes.Get(0);
        for (const std::string& nodeId : scene.nodes) {
            converter.ConvertNode(document.nodes.Get(nodeId));
        }
    }
    Base_LengthUnit lengthUnit = Base_LU_Millimetres;
    Base_AngleUnit angleUnit = Base_AU_Radians;
    Base_Helper::SetOriginalFileUnits(model, lengthUnit, angleUnit);
    ModelG_ReaderHelper::FinalizeImport(model, *parameters.Impl(), ProgressStatus());
    // The test covers the model as a whole, so content from before this transfer also makes it
    // true.
    return !model.IsEmpty();
}

float GLTF_ReaderImpl::Weight() const
{
    return ReaderWeight;
}

std::vector<ModelData_RepresentationMask, Base_Allocator<ModelData_RepresentationMask>>
GLTF_ReaderImpl::RepresentationMasks() const
{
    return {ModelData_PolygonalMask};
}

}
}
