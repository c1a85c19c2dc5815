#pragma once

#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <string>
#include <vector>

namespace Microsoft { namespace glTF {

// Kept as read and written back.
struct Skin : glTFChildOfRootProperty
{
    std::string inverseBindMatricesAccessorId;
    std::string skeletonId;
    std::vector<std::string> jointIds;
};

}} // namespace Microsoft::glTF
