#pragma once

#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <string>
#include <vector>

namespace Microsoft { namespace glTF {

struct AnimationTarget : glTFProperty
{
    std::string nodeId;
    std::string path; // kept as written, also values the standard does not list
};

struct AnimationChannel : glTFProperty
{
    std::string samplerId; // position in the animation's samplers, as decimal text
    AnimationTarget target;
};

struct AnimationSampler : glTFProperty
{
    std::string inputAccessorId;
    std::string interpolation; // kept as written; empty when absent (the standard's "LINEAR")
    std::string outputAccessorId;
};

// Kept as read and written back.
struct Animation : glTFChildOfRootProperty
{
    std::vector<AnimationChannel> channels;
    std::vector<AnimationSampler> samplers;
};

}} // namespace Microsoft::glTF
