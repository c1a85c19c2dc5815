#ifndef ORBEL_GLTFMODELWG_PLSCONVERTER_HXX
#define ORBEL_GLTFMODELWG_PLSCONVERTER_HXX

#include "GLTFBase_WriterContext.hxx"
#include "GLTFModelWG_PrimitiveContext.hxx"

#include <ModelData_PolyLineSet.hxx>

#include <memory>

namespace orbel {
namespace internal {

// Writes a polyline set as LINES: every segment becomes two vertices of its own.
class GLTFModelWG_PLSConverter
{
public:
    // Empty for a set without any segment.
    static std::shared_ptr<GLTFModelWG_PrimitiveContext> Convert(const ModelData_PolyLineSet& polyLineSet,
                                                                 GLTFBase_WriterContext& context, double lengthDivisor);
};

}
}

#endif
