#pragma once

#include <gltfkit/glTFProperty.hxx>

#include <cstddef>
#include <string>

namespace Microsoft { namespace glTF {

struct TextureInfo : glTFProperty
{
    std::string index; // texture id; empty: the slot is unused
    size_t texCoord = 0;
};

}} // namespace Microsoft::glTF
