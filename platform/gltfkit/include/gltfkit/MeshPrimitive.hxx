#pragma once

#include <gltfkit/AttributeSemantics.hxx>
#include <gltfkit/glTFProperty.hxx>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Microsoft { namespace glTF {

// Holds and writes back any value a file gives; only the standard's values have names.
enum class MeshMode : uint32_t
{
    Points = 0,
    Lines = 1,
    LineLoop = 2,
    LineStrip = 3,
    Triangles = 4,
    TriangleStrip = 5,
    TriangleFan = 6
};

struct MeshPrimitive : glTFProperty
{
    std::map<std::string, std::string> attributes; // semantic -> accessor id
    std::string indicesAccessorId;
    std::string materialId;
    MeshMode mode = MeshMode::Triangles;
    std::vector<std::map<std::string, std::string>> targets;
};

}} // namespace Microsoft::glTF
