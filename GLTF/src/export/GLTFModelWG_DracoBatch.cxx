/*
 * Encodes the distinct triangle sets in parallel in the constructor, then serves them one by one
 * through Convert. myIndex maps a set to its position in myEntries, and both stay unchanged in
 * size once the parallel loop starts.
 */
#include "GLTFModelWG_DracoBatch.hxx"

#include <Base_Parallel.hxx>

namespace orbel {
namespace internal {

GLTFModelWG_DracoBatch::GLTFModelWG_DracoBatch(const std::vector<ModelData_IndexedTriangleSet>& triangleSets,
                                               double lengthDivisor, const Base_ProgressStatus& progress)
{
    for (const auto& triangleSet : triangleSets) {
        // The size before the push is the new entry's position: A, B, A gives A at 0, B at 1, and
        // the second A is not inserted.
        if (myIndex.emplace(triangleSet, myEntries.size()).second) {
            myEntries.push_back(Entry{triangleSet, {}, {}});
        }
    }
    // A set's encoding does not depend on the others.
    Base_Parallel::For(myEntries.size(), [this, lengthDivisor, &progress](size_t i) {
        if (progress.WasCanceled()) {
            return;
        }
        // Each iteration writes only its own entry, so no lock is needed.
        Entry& entry = myEntries[i];
        entry.faceSet = GLTFModelWG_ITSConverter::FlatFaceSet(entry.triangleSet);
        entry.encoding = GLTFModelWG_ITSConverter::EncodeDraco(entry.faceSet, lengthDivisor);
        if (entry.encoding) {
            // Convert reads the face set only when there is no encoding, so its reference can be
            // dropped.
            entry.faceSet.Nullify();
        }
    });
}

std::shared_ptr<GLTFModelWG_PrimitiveContext>
GLTFModelWG_DracoBatch::Convert(const ModelData_IndexedTriangleSet& triangleSet, GLTFBase_WriterContext& context,
                                double lengthDivisor) const
{
    const auto found = myIndex.find(triangleSet);
    if (found == myIndex.end()) {
        return GLTFModelWG_ITSConverter::Convert(triangleSet, context, lengthDivisor);
    }
    const Entry& entry = myEntries[found->second];
    const auto* encoding = entry.encoding ? &*entry.encoding : nullptr;
    return GLTFModelWG_ITSConverter::Convert(entry.faceSet, encoding, context, lengthDivisor);
}

}
}
