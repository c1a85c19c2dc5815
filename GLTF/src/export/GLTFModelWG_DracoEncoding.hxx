#ifndef ORBEL_GLTFMODELWG_DRACOENCODING_HXX
#define ORBEL_GLTFMODELWG_DRACOENCODING_HXX

#include "GLTFModelWG_VertexAttribute.hxx"

#include <draco/core/encoder_buffer.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orbel {
namespace internal {

// A triangle set as Draco encoded it, apart from any write, so that the sets of
// a write can be encoded concurrently and appended in their order.
class GLTFModelWG_DracoEncoding
{
public:
    using RowValues = std::array<std::vector<float>, GLTFModelWG_VertexAttribute::Count>;

    draco::EncoderBuffer bytes;
    // What the decoder gives: vertices after Draco's merging, and triangles.
    size_t points = 0;
    size_t faces = 0;
    // By row of GLTFModelWG_VertexAttribute::Rows(): the Draco attribute of each
    // attribute written, and the bounds of those that require them.
    std::array<std::optional<uint32_t>, GLTFModelWG_VertexAttribute::Count> attributeIds;
    RowValues minValues;
    RowValues maxValues;
};

}
}

#endif
