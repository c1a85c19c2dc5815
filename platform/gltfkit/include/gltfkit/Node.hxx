#pragma once

#include <gltfkit/Matrix4.hxx>
#include <gltfkit/Quaternion.hxx>
#include <gltfkit/Vector3.hxx>
#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <string>
#include <vector>

namespace Microsoft { namespace glTF {

struct Node : glTFChildOfRootProperty
{
    std::vector<std::string> children; // node ids, in order
    std::string meshId;
    std::string cameraId;
    std::string skinId;
    std::vector<float> weights;
    Matrix4 matrix;
    Quaternion rotation;
    Vector3 scale = {1.0f, 1.0f, 1.0f};
    Vector3 translation;
};

}} // namespace Microsoft::glTF
