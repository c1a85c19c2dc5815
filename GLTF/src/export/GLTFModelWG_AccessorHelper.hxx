#ifndef ORBEL_GLTFMODELWG_ACCESSORHELPER_HXX
#define ORBEL_GLTFMODELWG_ACCESSORHELPER_HXX

#include "GLTFBase_Stream.hxx"
#include "GLTFBase_WriterContext.hxx"

#include <gltfkit/BufferBuilder.hxx>
#include <gltfkit/GLTF.hxx>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbel {
namespace internal {

// The accessors a write makes: with their values in the buffer, or described
// only, for values that a Draco extension holds.
class GLTFModelWG_AccessorHelper
{
public:
    // Widens per-component bounds by `count` floats, as many components to an
    // element as the bounds have. A component that meets a value that is not a
    // number gets NaN bounds, so that the document refuses it rather than
    // describe data it does not hold.
    static void ExtendBounds(const float* values, size_t count, std::vector<float>& minimum,
                             std::vector<float>& maximum);

    // Stores the floats as one vertex buffer view holding one accessor of the
    // given type, with per-component bounds; returns its id, or an empty id for
    // no values.
    static Base_CoreString AddFloatAccessor(const std::vector<float>& values, Microsoft::glTF::BufferBuilder& builder,
                                            Microsoft::glTF::AccessorType type);

    // Stores non-negative indices below `vertices` as one index buffer view
    // holding one scalar accessor of IndexComponentType(vertices).
    static Base_CoreString AddIndexAccessor(const std::vector<int32_t>& indices, size_t vertices,
                                            Microsoft::glTF::BufferBuilder& builder);

    // An accessor without buffer view, appended to the document directly.
    static Base_CoreString AddDracoAccessor(GLTFBase_WriterContext& context,
                                            Microsoft::glTF::ComponentType componentType, size_t count,
                                            Microsoft::glTF::AccessorType type, const std::vector<float>& minValues,
                                            const std::vector<float>& maxValues);

    // The narrowest index type every reader takes for a set of this many
    // vertices: 16 bits while the largest index stays below the value glTF
    // reserves, else 32 bits.
    static Microsoft::glTF::ComponentType IndexComponentType(size_t vertices);
};

}
}

#endif
