#pragma once

#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <cstdint>
#include <string>

namespace Microsoft { namespace glTF {

struct Buffer : glTFChildOfRootProperty
{
    std::string uri; // as written, not percent-decoded
    uint64_t byteLength = 0;
};

}} // namespace Microsoft::glTF
