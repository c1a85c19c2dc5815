#pragma once

#include <gltfkit/Optional.hxx>
#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <cstdint>

namespace Microsoft { namespace glTF {

enum class ProjectionType : uint8_t
{
    Perspective,
    Orthographic
};

// Kept as read and written back; the projection objects are optional as in a file.
struct Camera : glTFChildOfRootProperty
{
    struct Perspective : glTFProperty
    {
        Optional<float> aspectRatio;
        float yfov = 0.0f;
        Optional<float> zfar; // absent: infinite projection
        float znear = 0.0f;
    };

    struct Orthographic : glTFProperty
    {
        float xmag = 0.0f;
        float ymag = 0.0f;
        float zfar = 0.0f;
        float znear = 0.0f;
    };

    ProjectionType type = ProjectionType::Perspective;
    Optional<Perspective> perspective;
    Optional<Orthographic> orthographic;
};

}} // namespace Microsoft::glTF
