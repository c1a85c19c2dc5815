#pragma once

#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <string>
#include <vector>

namespace Microsoft { namespace glTF {

struct Scene : glTFChildOfRootProperty
{
    std::vector<std::string> nodes; // root node ids, in order
};

}} // namespace Microsoft::glTF
