#include "ModelG_WriterHelper.hxx"

#include "ModelAlgo_PartCollector.hxx"

#include <Standard_OutOfMemory.hxx>

#include <new>

namespace orbel {

size_t ModelG_WriterHelper::AccumulateParts(const ModelData_Model& model,
                                            const ModelData_SceneGraphElementFilter& filter, PartList& parts,
                                            bool unique)
{
    const std::vector<ModelData_Part> found = internal::ModelAlgo_PartCollector::Collect(model, filter, unique);
    try {
        for (const ModelData_Part& part : found) {
            parts.emplace_back(part, part.Name().ToExtendedString());
        }
    } catch (const Standard_OutOfMemory&) {
        // The list's allocator reports exhaustion the library's way.
        throw std::bad_alloc();
    }
    return found.size();
}

}
