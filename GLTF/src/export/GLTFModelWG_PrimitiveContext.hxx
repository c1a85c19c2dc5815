#ifndef ORBEL_GLTFMODELWG_PRIMITIVECONTEXT_HXX
#define ORBEL_GLTFMODELWG_PRIMITIVECONTEXT_HXX

#include "GLTFBase_Stream.hxx"

#include <gltfkit/GLTF.hxx>

#include <memory>
#include <vector>

namespace orbel {
namespace internal {

// Attribute names of the primitives made from a record.
constexpr const char* PositionAttributeName = "POSITION";
constexpr const char* NormalAttributeName = "NORMAL";
constexpr const char* ColorAttributeName = "COLOR_0";
constexpr const char* TexCoordAttributeName = "TEXCOORD_0";

// One converted poly shape: the ids of the accessors made for it, shared by
// every mesh primitive that an occurrence of the shape gets.
class GLTFModelWG_PrimitiveContext
{
public:
    // A new record: TRIANGLES, no accessors, no Draco extension.
    static std::shared_ptr<GLTFModelWG_PrimitiveContext> Make();

    Microsoft::glTF::MeshMode mode = Microsoft::glTF::MeshMode::Triangles;
    Base_CoreString indicesAccessorId;
    Base_CoreString positionAccessorId;
    Base_CoreString normalAccessorId;
    Base_CoreString colorAccessorId;
    Base_CoreString texCoordAccessorId;
    std::unique_ptr<Microsoft::glTF::KHR::MeshPrimitives::DracoMeshCompression> dracoExtension;
};

// Widens per-component bounds by `count` floats, as many components to an element
// as the bounds have. A component that meets a value that is not a number gets
// NaN bounds, so that the document refuses it rather than describe data it does
// not hold.
void ExtendBounds(const float* values, size_t count, std::vector<float>& minimum, std::vector<float>& maximum);

// Stores the floats as one vertex buffer view holding one accessor of the given
// type, with per-component bounds; returns its id, or an empty id for no values.
Base_CoreString AddFloatAccessor(const std::vector<float>& values, Microsoft::glTF::BufferBuilder& builder,
                                 Microsoft::glTF::AccessorType type);

}
}

#endif
