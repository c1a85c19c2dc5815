#ifndef ORBEL_GLTFMODELWG_ITSCONVERTER_HXX
#define ORBEL_GLTFMODELWG_ITSCONVERTER_HXX

#include "GLTFBase_WriterContext.hxx"
#include "GLTFModelWG_DracoEncoding.hxx"
#include "GLTFModelWG_PrimitiveContext.hxx"

#include <ModelData_IndexedTriangleSet.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <Standard_Handle.hxx>

#include <draco/compression/encode.h>
#include <draco/mesh/mesh.h>

#include <memory>
#include <optional>

namespace orbel {
namespace internal {

// Writes an indexed triangle set once per write as accessors of the writer
// context, plainly or Draco-compressed as the writer parameters say.
class GLTFModelWG_ITSConverter
{
public:
    using FaceSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>;

    // The set's face set with one index list for all its attributes; null for
    // a set without vertices.
    static FaceSet FlatFaceSet(const ModelData_IndexedTriangleSet& triangleSet);

    // Empty for a set with nothing to draw: no vertices, no triangle, or arrays
    // that do not fit together.
    static std::shared_ptr<GLTFModelWG_PrimitiveContext> Convert(const ModelData_IndexedTriangleSet& triangleSet,
                                                                 GLTFBase_WriterContext& context, double lengthDivisor);

    // The same for a flat face set whose Draco encoding, if any, was made
    // beforehand; without one the set is written plainly.
    static std::shared_ptr<GLTFModelWG_PrimitiveContext> Convert(const FaceSet& flatFaceSet,
                                                                 const GLTFModelWG_DracoEncoding* encoding,
                                                                 GLTFBase_WriterContext& context, double lengthDivisor);

    static void ConvertPlain(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                             Microsoft::glTF::BufferBuilder& builder, double lengthDivisor);

    // Leaves the record untouched when Draco cannot encode the set.
    static void ConvertDraco(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                             GLTFBase_WriterContext& context, double lengthDivisor);

    // Draco's encoding of a drawable set, or none. Touches no write, so that
    // sets can be encoded on several threads at once.
    static std::optional<GLTFModelWG_DracoEncoding> EncodeDraco(const FaceSet& faceSet, double lengthDivisor);

    // The Draco mesh the writer encodes for a drawable set (null for any other):
    // the written attribute values, merged where they repeat.
    static std::unique_ptr<draco::Mesh> BuildDracoMesh(const FaceSet& faceSet, double lengthDivisor);

    // Encodes the mesh at the writer's settings; the encoder then tells the
    // points and faces it encoded.
    static draco::Status EncodeDracoMesh(const draco::Mesh& mesh, draco::Encoder& encoder, draco::EncoderBuffer& bytes);

    // Appends the encoding's accessors and buffer view to the write and gives
    // the record its Draco extension.
    static void AddDraco(const GLTFModelWG_DracoEncoding& encoding, GLTFModelWG_PrimitiveContext& record,
                         GLTFBase_WriterContext& context);
};

}
}

#endif
