/*
 * Brings the model into the state the export reads and lists its parts. The steps build on each
 * other: polygonal representations are created for B-Rep, the selected representations are
 * visited, the up axis is changed if asked, and the parts are collected last. The model is passed
 * by reference and may be replaced on the way.
 */
#include "GLTFModelWG_Helper.hxx"

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_TransformationApplierImpl.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>

namespace orbel {
namespace internal {

GLTFModelWG_PartList GLTFModelWG_Helper::PrepareParts(ModelData_Model& model, const GLTF_WriterParameters& parameters,
                                                      const ModelData_SceneGraphElementFilter& filter,
                                                      const Base_ProgressStatus& progress)
{
    const auto selector = parameters.RepresentationSelector();
    const bool applierFlag = parameters.RepresentationApplierFlag();

    const ModelAlgo_BRepMesherParameters mesherParameters(ModelAlgo_BRepMesherParameters::Medium, true);
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep(model, filter, false, mesherParameters, Base_UTF16String());

    ModelData_RepresentationTouchVisitor touch;
    // Runs after the meshing, so that the visitor works on a model that already has its meshes.
    ModelData_RepresentationVisitorApplier::Apply(model, filter, touch, selector, applierFlag, progress);

    if (parameters.UseOYAsUpAxis()) {
        // Replaces the caller's model as well, so the parts gathered below and the model the
        // caller goes on with belong together.
        model = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(model, selector);
    }

    const NCollection_StdAllocator<ModelG_WriterHelper::PartEntry> allocator(
        NCollection_BaseAllocator::CommonBaseAllocator());
    GLTFModelWG_PartList parts(allocator);
    ModelG_WriterHelper::AccumulateParts(model, filter, parts, true);
    return parts;
}

}
}
