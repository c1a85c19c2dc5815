#pragma once

#include <gltfkit/Optional.hxx>
#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <cstdint>

namespace Microsoft { namespace glTF {

// The three enumerations hold and write back any value a file gives; only the
// standard's values have names.
enum class MagFilter : uint32_t
{
    Nearest = 9728,
    Linear = 9729
};

enum class MinFilter : uint32_t
{
    Nearest = 9728,
    Linear = 9729,
    NearestMipmapNearest = 9984,
    LinearMipmapNearest = 9985,
    NearestMipmapLinear = 9986,
    LinearMipmapLinear = 9987
};

enum class WrapMode : uint32_t
{
    ClampToEdge = 33071,
    MirroredRepeat = 33648,
    Repeat = 10497
};

struct Sampler : glTFChildOfRootProperty
{
    Optional<MagFilter> magFilter;
    Optional<MinFilter> minFilter;
    WrapMode wrapS = WrapMode::Repeat;
    WrapMode wrapT = WrapMode::Repeat;
};

}} // namespace Microsoft::glTF
