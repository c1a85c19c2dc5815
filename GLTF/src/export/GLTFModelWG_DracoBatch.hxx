#ifndef ORBEL_GLTFMODELWG_DRACOBATCH_HXX
#define ORBEL_GLTFMODELWG_DRACOBATCH_HXX

#include "GLTFBase_WriterContext.hxx"
#include "GLTFModelWG_DracoEncoding.hxx"
#include "GLTFModelWG_ITSConverter.hxx"
#include "GLTFModelWG_PrimitiveContext.hxx"

#include <Base_HandleHash.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orbel {
namespace internal {

// The Draco encodings of the triangle sets of a write, made on several threads
// at once before the geometry pass appends the sets one after the other, so
// that the output is the same whatever the number of threads.
class GLTFModelWG_DracoBatch
{
public:
    // Encodes every set once, also one given twice. Stops early once the
    // progress status is cancelled; such a batch is not to be used.
    GLTFModelWG_DracoBatch(const std::vector<ModelData_IndexedTriangleSet>& triangleSets, double lengthDivisor,
                           const Base_ProgressStatus& progress);

    // The set written from its encoding, or plainly when Draco could not encode
    // it; a set that is not in the batch is converted on the spot.
    std::shared_ptr<GLTFModelWG_PrimitiveContext> Convert(const ModelData_IndexedTriangleSet& triangleSet,
                                                          GLTFBase_WriterContext& context, double lengthDivisor) const;

private:
    struct Entry
    {
        ModelData_IndexedTriangleSet triangleSet;
        // Kept only for a set that Draco could not encode.
        GLTFModelWG_ITSConverter::FaceSet faceSet;
        std::optional<GLTFModelWG_DracoEncoding> encoding;
    };

    std::vector<Entry> myEntries;
    std::unordered_map<ModelData_IndexedTriangleSet, size_t, Base_HandleHash, Base_HandleEqual> myIndex;
};

}
}

#endif
