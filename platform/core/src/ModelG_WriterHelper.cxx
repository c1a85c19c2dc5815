/*
 * Collects the parts of a model that pass a filter and appends each, paired with its name, to the
 * caller's list. Collection finishes before the list is touched.
 */
#include "ModelG_WriterHelper.hxx"

#include "Base_FailureBoundary.hxx"
#include "ModelAlgo_PartCollector.hxx"

namespace orbel {

size_t ModelG_WriterHelper::AccumulateParts(const ModelData_Model& model,
                                            const ModelData_SceneGraphElementFilter& filter, PartList& parts,
                                            bool unique)
{
    const std::vector<ModelData_Part> found = internal::ModelAlgo_PartCollector::Collect(model, filter, unique);
    // The list's allocator reports exhaustion the library's way.
    internal::Base_FailureBoundary::Run([&] {
        for (const ModelData_Part& part : found) {
            parts.emplace_back(part, part.Name().ToExtendedString());
        }
    });
    // Counts this call's parts only, not entries the list already held.
    return found.size();
}

}
