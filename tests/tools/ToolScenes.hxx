/*
 * Builds a glTF scene as JSON fragments, with the vertex data embedded as a data URI so that no
 * separate buffer file is needed. The data of one triangle is stored once: every primitive uses
 * the same two accessors and every node the same mesh. The arguments therefore scale the number of
 * nodes and primitives, but not the buffer.
 */
#ifndef ORBEL_TESTS_TOOLSCENES_HXX
#define ORBEL_TESTS_TOOLSCENES_HXX

#include "TestByteBuffer.hxx"
#include "TestGltfJson.hxx"

#include <string>
#include <vector>

namespace orbel {
namespace test {

// A .gltf of `parts` nodes side by side, each showing one mesh of
// `triangles` primitives of one triangle, all textured with the image at
// `imageUri` unless it is empty.
inline TestGltfJson TriangleScene(int parts, int triangles, const std::string& imageUri)
{
    TestByteBuffer buffer;
    buffer.Append(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
    const size_t uvOffset = buffer.Append(std::vector<float>{0, 0, 1, 0, 0, 1});
    TestGltfJson json;
    json.buffers = R"([{"byteLength":)" + std::to_string(buffer.Size()) + R"(,"uri":")" + buffer.DataUri() + R"("}])";
    // The lengths follow from the floats appended above, 4 bytes each: 9 for the positions make
    // 36, 6 for the texture coordinates make 24. Change them together.
    json.bufferViews = R"([{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":)" + std::to_string(uvOffset) +
        R"(,"byteLength":24}])";
    // glTF demands min and max for positions, so they must match the corner coordinates above.
    json.accessors = R"([{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},)"
                     R"({"bufferView":1,"componentType":5126,"count":3,"type":"VEC2"}])";
    std::string primitive = R"({"attributes":{"POSITION":0,"TEXCOORD_0":1})";
    // The material, texture and image come together with the primitive's reference to them, so
    // without an image no index is left pointing at nothing.
    if (!imageUri.empty()) {
        json.materials = R"([{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}])";
        json.textures = R"([{"source":0}])";
        json.images = R"([{"uri":")" + imageUri + R"("}])";
        primitive += R"(,"material":0)";
    }
    primitive += "}";
    std::string primitives = "[";
    for (int t = 0; t < triangles; ++t) {
        primitives += (t > 0 ? "," : "") + primitive;
    }
    json.meshes = R"([{"primitives":)" + primitives + "]}]";
    json.nodes = "[";
    std::string roots = "[";
    for (int n = 0; n < parts; ++n) {
        const std::string separator = n > 0 ? "," : "";
        // The triangle is 1 wide and the nodes are 2 apart, at x = 0, 2, 4 and so on, so they do
        // not overlap.
        json.nodes += separator + R"({"mesh":0,"translation":[)" + std::to_string(2 * n) + ",0,0]}";
        roots += separator + std::to_string(n);
    }
    json.nodes += "]";
    json.scenes = R"([{"nodes":)" + roots + "]}]";
    return json;
}

}
}

#endif
