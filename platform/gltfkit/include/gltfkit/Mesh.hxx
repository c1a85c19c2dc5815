#pragma once

#include <gltfkit/MeshPrimitive.hxx>
#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <vector>

namespace Microsoft { namespace glTF {

struct Mesh : glTFChildOfRootProperty
{
    std::vector<MeshPrimitive> primitives;
    std::vector<float> weights;
};

}} // namespace Microsoft::glTF
