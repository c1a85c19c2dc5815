#pragma once

#include <gltfkit/glTFProperty.hxx>

#include <string>

namespace Microsoft { namespace glTF {

// A property that a top-level array of the document holds.
struct glTFChildOfRootProperty : glTFProperty
{
    std::string id;
    std::string name;
};

}} // namespace Microsoft::glTF
