#include "ImportTestSupport.hxx"

#include "GLTFRM_Parser.hxx"

#include <draco/compression/decode.h>
#include <draco/compression/encode.h>
#include <draco/mesh/triangle_soup_mesh_builder.h>

#include <gtest/gtest.h>

using namespace orbel;
using namespace orbel::internal;
using namespace ImportTest;

namespace {

// Two triangles of a unit square at z = 0, encoded with the Draco library.
std::string EncodedSquare(uint32_t& positionId)
{
    const float corners[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const int faces[2][3] = {{0, 1, 2}, {0, 2, 3}};
    draco::TriangleSoupMeshBuilder builder;
    builder.Start(2);
    const int position = builder.AddAttribute(draco::GeometryAttribute::POSITION, 3, draco::DT_FLOAT32);
    for (int f = 0; f < 2; ++f) {
        builder.SetAttributeValuesForFace(position, draco::FaceIndex(f), corners[faces[f][0]], corners[faces[f][1]],
                                          corners[faces[f][2]]);
    }
    const std::unique_ptr<draco::Mesh> mesh = builder.Finalize();
    positionId = mesh->attribute(position)->unique_id();
    draco::Encoder encoder;
    encoder.SetSpeedOptions(0, 0);
    draco::EncoderBuffer out;
    EXPECT_TRUE(encoder.EncodeMeshToBuffer(*mesh, &out).ok());
    return std::string(out.data(), out.size());
}

// View 0: plain positions of one triangle at z = 5; view 1: the Draco stream (or the
// given bytes). Two primitives name view 1.
std::string File(const std::string& dracoBytes, uint32_t positionId, bool declared, const std::string& dracoView = "")
{
    TestByteBuffer buffer;
    const std::vector<float> plain = {0, 0, 5, 1, 0, 5, 0, 1, 5};
    buffer.Append(plain);
    const size_t dracoOffset = buffer.AppendBytes(dracoBytes.data(), dracoBytes.size());
    TestGltfJson file;
    file.buffers = R"([{"byteLength":)" + std::to_string(buffer.Size()) + R"(,"uri":")" + buffer.DataUri() + "\"}]";
    file.bufferViews = R"([{"buffer":0,"byteLength":36},)" +
        (dracoView.empty() ? R"({"buffer":0,"byteOffset":)" + std::to_string(dracoOffset) + R"(,"byteLength":)" +
                 std::to_string(dracoBytes.size()) + "}"
                           : dracoView) +
        "]";
    file.accessors = R"([{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}])";
    const std::string primitive = R"({"attributes":{"POSITION":0},"extensions":{"KHR_draco_mesh_compression":)"
                                  R"({"bufferView":1,"attributes":{"POSITION":)" +
        std::to_string(positionId) + "}}}}";
    file.meshes = R"([{"primitives":[)" + primitive + "," + primitive + "]}]";
    file.nodes = R"([{"mesh":0}])";
    if (declared) {
        file.extensionsUsed = R"(["KHR_draco_mesh_compression"])";
    }
    return file.Text();
}

bool Parse(const std::string& path, GLTFBase_ReaderContext& context)
{
    GLTFRM_Parser parser;
    return parser.Parse(Base_UTF16String(path.c_str()), context);
}

double MaxZ(const ModelData_Model& model)
{
    double z = -1;
    for (const auto& set : Sets(model)) {
        for (const auto& corner : Corners(set)) {
            z = std::max(z, corner.Z());
        }
    }
    return z;
}

}

TEST(GLTF_ReaderTest, OneDecodingPerBufferView)
{
    TestTempDir dir;
    uint32_t positionId = 0;
    const std::string path = dir.Write("draco.gltf", File(EncodedSquare(positionId), positionId, true));
    GLTFBase_ReaderContext context;
    ASSERT_TRUE(Parse(path, context));
    ASSERT_EQ(context.state->dracoMeshes.size(), 1u);
    ASSERT_NE(context.state->dracoMeshes.at("1"), nullptr);

    ReadResult result;
    Read(path, result);
    ASSERT_TRUE(result.transferred);
    EXPECT_EQ(TriangleCount(result.model), 4u);
    EXPECT_DOUBLE_EQ(MaxZ(result.model), 0.0);
}

TEST(GLTF_ReaderTest, FallsBackToAccessors)
{
    TestTempDir dir;
    uint32_t positionId = 0;
    const std::string square = EncodedSquare(positionId);
    const struct
    {
        const char* name;
        std::string text;
        size_t entries;
    } cases[] = {
        {"garbage.gltf", File("definitely not a draco stream", positionId, true), 1},
        {"undeclared.gltf", File(square, positionId, false), 0},
        {"outside.gltf", File(square, positionId, true, R"({"buffer":0,"byteOffset":4096,"byteLength":64})"), 1},
        {"overflow.gltf",
         File(square, positionId, true, R"({"buffer":0,"byteOffset":40,"byteLength":9007199254740991})"), 1},
        {"unknown-id.gltf", File(square, positionId + 7, true), 1},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Write(c.name, c.text);
        GLTFBase_ReaderContext context;
        ASSERT_TRUE(Parse(path, context)) << c.name;
        EXPECT_EQ(context.state->dracoMeshes.size(), c.entries) << c.name;

        ReadResult result;
        Read(path, result);
        ASSERT_TRUE(result.transferred) << c.name;
        EXPECT_EQ(TriangleCount(result.model), 2u) << c.name;
        EXPECT_DOUBLE_EQ(MaxZ(result.model), 5000.0) << c.name;
    }
}

namespace {

// A strip of the given number of triangles at z = height, encoded with the Draco library.
std::string EncodedStrip(int triangles, float height)
{
    draco::TriangleSoupMeshBuilder builder;
    builder.Start(triangles);
    const int position = builder.AddAttribute(draco::GeometryAttribute::POSITION, 3, draco::DT_FLOAT32);
    for (int f = 0; f < triangles; ++f) {
        const float x = static_cast<float>(f);
        const float a[3] = {x, 0, height};
        const float b[3] = {x + 1, 0, height};
        const float c[3] = {x, 1, height};
        builder.SetAttributeValuesForFace(position, draco::FaceIndex(f), a, b, c);
    }
    const std::unique_ptr<draco::Mesh> mesh = builder.Finalize();
    draco::Encoder encoder;
    draco::EncoderBuffer out;
    EXPECT_TRUE(encoder.EncodeMeshToBuffer(*mesh, &out).ok());
    return std::string(out.data(), out.size());
}

std::unique_ptr<draco::Mesh> DecodeAlone(const std::string& bytes)
{
    draco::DecoderBuffer input;
    input.Init(bytes.data(), bytes.size());
    draco::Decoder decoder;
    auto result = decoder.DecodeMeshFromBuffer(&input);
    return result.ok() ? std::move(result).value() : nullptr;
}

std::string PositionBytes(const draco::Mesh& mesh)
{
    const draco::PointAttribute& positions = *mesh.GetNamedAttribute(draco::GeometryAttribute::POSITION);
    return std::string(reinterpret_cast<const char*>(positions.buffer()->data()), positions.buffer()->data_size());
}

}

TEST(GLTFRM_ParserTest, ConcurrentDecodingGivesEveryViewTheMeshOfDecodingItAlone)
{
    constexpr int Views = 24;
    constexpr int BrokenView = 5;
    // Over a MiB of base64 in front of the streams, so that the buffer's text is
    // encoded and decoded in several parallel chunks too.
    TestByteBuffer buffer;
    buffer.Append(std::vector<float>(300000, 0.5f));
    std::vector<std::string> streams;
    std::string views;
    std::string primitives;
    for (int v = 0; v < Views; ++v) {
        streams.push_back(v == BrokenView ? std::string("not a draco stream") : EncodedStrip(v + 1, float(v)));
        const size_t offset = buffer.AppendBytes(streams.back().data(), streams.back().size());
        views += (v ? "," : "") + std::string(R"({"buffer":0,"byteOffset":)") + std::to_string(offset) +
            R"(,"byteLength":)" + std::to_string(streams.back().size()) + "}";
        // Every view is named twice, the second time by a later mesh.
        primitives += (v ? "," : "") +
            std::string(R"({"attributes":{"POSITION":0},"extensions":{"KHR_draco_mesh_compression":)") +
            R"({"bufferView":)" + std::to_string(v) + R"(,"attributes":{"POSITION":0}}}})";
    }
    TestGltfJson file;
    file.buffers = R"([{"byteLength":)" + std::to_string(buffer.Size()) + R"(,"uri":"views.bin"}])";
    file.bufferViews = "[" + views + R"(,{"buffer":0,"byteLength":36}])";
    file.accessors =
        R"([{"bufferView":)" + std::to_string(Views) + R"(,"componentType":5126,"count":3,"type":"VEC3"}])";
    file.meshes = "[{\"primitives\":[" + primitives + "]},{\"primitives\":[" + primitives + "]}]";
    file.nodes = R"([{"mesh":0},{"mesh":1}])";
    file.scenes = R"([{"nodes":[0,1]}])";
    file.extensionsUsed = R"(["KHR_draco_mesh_compression"])";
    TestTempDir dir;
    dir.Write("views.bin", buffer.Bytes());
    const std::string path = dir.Write("views.gltf", file.Text());

    for (int run = 0; run < 3; ++run) {
        GLTFBase_ReaderContext context;
        ASSERT_TRUE(Parse(path, context));
        const auto& meshes = context.state->dracoMeshes;
        ASSERT_EQ(meshes.size(), size_t(Views));
        for (int v = 0; v < Views; ++v) {
            const auto& mesh = meshes.at(std::to_string(v));
            const std::unique_ptr<draco::Mesh> alone = DecodeAlone(streams[size_t(v)]);
            ASSERT_EQ(mesh == nullptr, alone == nullptr) << v;
            if (alone) {
                EXPECT_EQ(mesh->num_faces(), alone->num_faces()) << v;
                EXPECT_EQ(PositionBytes(*mesh), PositionBytes(*alone)) << v;
            }
        }
        EXPECT_EQ(meshes.at(std::to_string(BrokenView)), nullptr);
        const std::string uri = context.state->document.buffers.Get("0").uri;
        EXPECT_EQ(uri, "data:application/octet-stream;base64," + TestByteBuffer::Base64(buffer.Bytes()));
    }
}
