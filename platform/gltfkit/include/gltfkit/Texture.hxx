#pragma once

#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <string>

namespace Microsoft { namespace glTF {

struct Texture : glTFChildOfRootProperty
{
    std::string source; // image id
    std::string sampler; // sampler id
};

}} // namespace Microsoft::glTF
