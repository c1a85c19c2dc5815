#ifndef ORBEL_GLTFMODELWG_ITSCONVERTER_HXX
#define ORBEL_GLTFMODELWG_ITSCONVERTER_HXX

#include "GLTFBase_WriterContext.hxx"
#include "GLTFModelWG_PrimitiveContext.hxx"

#include <ModelData_IndexedTriangleSet.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <Standard_Handle.hxx>

#include <memory>

namespace orbel {
namespace internal {

// Writes an indexed triangle set once per write as accessors of the writer
// context, plainly or Draco-compressed as the writer parameters say.
class GLTFModelWG_ITSConverter
{
public:
    using FaceSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>;

    // Empty for a set with nothing to draw: no vertices, no triangle, or arrays
    // that do not fit together.
    static std::shared_ptr<GLTFModelWG_PrimitiveContext> Convert(const ModelData_IndexedTriangleSet& triangleSet,
                                                                 GLTFBase_WriterContext& context, double lengthDivisor);

    static void ConvertPlain(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                             Microsoft::glTF::BufferBuilder& builder, double lengthDivisor);

    // Leaves the record untouched when Draco cannot encode the set.
    static void ConvertDraco(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                             GLTFBase_WriterContext& context, double lengthDivisor);
};

}
}

#endif
