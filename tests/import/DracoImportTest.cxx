/*
 * Checks how the importer treats Draco-compressed primitives, using streams and glTF text made on
 * the spot. The files go through the parser alone, whose context then holds the decoded meshes by
 * buffer view id, or through the whole reader, whose model gives triangle counts and heights.
 * Height tells the sources apart: the Draco square lies at 0, the accessor positions at 5 m, which
 * the model gives as 5000. Other tests cover many streams decoded at once, a reader short of
 * memory in a child process, and the mesh converter working on a state filled by hand.
 */
#include "ImportTestSupport.hxx"

#include "GLTFGGeom_MeshConverter.hxx"
#include "GLTFModelG_TransformationConverter.hxx"
#include "GLTFRM_Parser.hxx"
#include "TestChildProcess.hxx"

#include <draco/compression/decode.h>
#include <draco/compression/encode.h>
#include <draco/mesh/triangle_soup_mesh_builder.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

using namespace orbel;
using namespace orbel::internal;
using namespace ImportTest;

namespace {

// Two triangles of a unit square at z = 0, encoded with the Draco library.
std::string EncodedSquare(uint32_t& positionId)
{
    const float corners[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Both faces run counterclockwise seen from +z and share the diagonal from corner 0 to corner
    // 2.
    const int faces[2][3] = {{0, 1, 2}, {0, 2, 3}};
    draco::TriangleSoupMeshBuilder builder;
    builder.Start(2);
    const int position = builder.AddAttribute(draco::GeometryAttribute::POSITION, 3, draco::DT_FLOAT32);
    for (int f = 0; f < 2; ++f) {
        // The builder takes three full corners per face and no indices; Finalize then builds the
        // mesh, merging equal corners into shared points.
        builder.SetAttributeValuesForFace(position, draco::FaceIndex(f), corners[faces[f][0]], corners[faces[f][1]],
                                          corners[faces[f][2]]);
    }
    const std::unique_ptr<draco::Mesh> mesh = builder.Finalize();
    // The glTF extension names an attribute by this unique id, which is why it is handed out along
    // with the bytes.
    positionId = mesh->attribute(position)->unique_id();
    draco::Encoder encoder;
    encoder.SetSpeedOptions(0, 0);
    draco::EncoderBuffer out;
    EXPECT_TRUE(encoder.EncodeMeshToBuffer(*mesh, &out).ok());
    // The stream is binary and may hold zero bytes, so the string is built from an explicit
    // length.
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
    // View 0 covers three corners of three 4-byte floats, 36 bytes. A given dracoView replaces the
    // whole description of view 1, so a test can point it outside the buffer while the bytes stay
    // where they are.
    file.bufferViews = R"([{"buffer":0,"byteLength":36},)" +
        (dracoView.empty() ? R"({"buffer":0,"byteOffset":)" + std::to_string(dracoOffset) + R"(,"byteLength":)" +
                 std::to_string(dracoBytes.size()) + "}"
                           : dracoView) +
        "]";
    file.accessors = R"([{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}])";
    // POSITION has two sources: accessor 0 with plain data, and the attribute of that id in the
    // Draco stream. This is what makes a fallback possible and visible.
    const std::string primitive = R"({"attributes":{"POSITION":0},"extensions":{"KHR_draco_mesh_compression":)"
                                  R"({"bufferView":1,"attributes":{"POSITION":)" +
        std::to_string(positionId) + "}}}}";
    file.meshes = R"([{"primitives":[)" + primitive + "," + primitive + "]}]";
    file.nodes = R"([{"mesh":0}])";
    // If not declared, the primitives still carry the extension, but the file does not list it as
    // used.
    if (declared) {
        file.extensionsUsed = R"(["KHR_draco_mesh_compression"])";
    }
    return file.Text();
}

// Runs the parser without building a model, so that a test can inspect the state left in the
// context.
bool Parse(const std::string& path, GLTFBase_ReaderContext& context)
{
    GLTFRM_Parser parser;
    return parser.Parse(Base_UTF16String(path.c_str()), context);
}

double MaxZ(const ModelData_Model& model)
{
    // Starts below the heights used here, so a model without corners gives -1 and is not taken for
    // one at 0 or 5000.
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
    // Both primitives name view 1, yet there is one entry, since decoded meshes are kept by view
    // and not by primitive.
    ASSERT_EQ(context.state->dracoMeshes.size(), 1u);
    ASSERT_NE(context.state->dracoMeshes.at("1"), nullptr);

    ReadResult result;
    Read(path, result);
    ASSERT_TRUE(result.transferred);
    // Two primitives of two triangles each. Had the reader used the accessor, there would be two
    // triangles in all, at 5000.
    EXPECT_EQ(TriangleCount(result.model), 4u);
    EXPECT_DOUBLE_EQ(MaxZ(result.model), 0.0);
}

// Each case spoils the Draco route in a different way, and the file must still load from the
// accessor: one triangle for each of the two primitives.
TEST(GLTF_ReaderTest, FallsBackToAccessors)
{
    TestTempDir dir;
    uint32_t positionId = 0;
    const std::string square = EncodedSquare(positionId);
    const struct
    {
        const char* name;
        std::string text;
        // How many entries the parser leaves in its map. A view whose stream cannot be used still
        // gets one; an extension that is not declared leaves none. With the unknown id the stream
        // itself is good, and only the lookup of the attribute fails.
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
    // Triangle f has the corners (f, 0), (f + 1, 0) and (f, 1), so neighbours touch in one corner
    // and each strip length gives a different stream.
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

// Decodes with the library alone, as the reference for the parser's result. Bytes that the library
// refuses give null, just as the parser keeps a null entry for such a view.
std::unique_ptr<draco::Mesh> DecodeAlone(const std::string& bytes)
{
    draco::DecoderBuffer input;
    // The decoder buffer points into the given string and does not copy it, so the string has to
    // live until decoding is done.
    input.Init(bytes.data(), bytes.size());
    draco::Decoder decoder;
    auto result = decoder.DecodeMeshFromBuffer(&input);
    return result.ok() ? std::move(result).value() : nullptr;
}

// Takes the stored values as raw bytes, without following the map from points to values, so
// equality means identical storage. The mesh must have a POSITION attribute, as the lookup gives
// null otherwise.
std::string PositionBytes(const draco::Mesh& mesh)
{
    const draco::PointAttribute& positions = *mesh.GetNamedAttribute(draco::GeometryAttribute::POSITION);
    return std::string(reinterpret_cast<const char*>(positions.buffer()->data()), positions.buffer()->data_size());
}

}

TEST(GLTFRM_ParserTest, ConcurrentDecodingGivesEveryViewTheMeshOfDecodingItAlone)
{
    constexpr int Views = 24;
    // One bad stream among good ones: its failure must stay with its own entry and not disturb the
    // others.
    constexpr int BrokenView = 5;
    // Over a MiB of base64 in front of the streams, so that the buffer's text is
    // encoded and decoded in several parallel chunks too.
    TestByteBuffer buffer;
    // 300000 floats take 1200000 bytes, which become 1600000 characters of base64.
    buffer.Append(std::vector<float>(300000, 0.5f));
    std::vector<std::string> streams;
    std::string views;
    std::string primitives;
    for (int v = 0; v < Views; ++v) {
        // Strip v has v + 1 faces and lies at height v, so a mesh stored under the wrong view
        // would show in both its face count and its positions.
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
    // The plain view comes last, at index Views, so that the index of each Draco view equals the
    // index of its stream.
    file.bufferViews = "[" + views + R"(,{"buffer":0,"byteLength":36}])";
    file.accessors =
        R"([{"bufferView":)" + std::to_string(Views) + R"(,"componentType":5126,"count":3,"type":"VEC3"}])";
    // Both meshes hold the same list, so 48 primitives name 24 views and the map must still end up
    // with 24 entries.
    file.meshes = "[{\"primitives\":[" + primitives + "]},{\"primitives\":[" + primitives + "]}]";
    file.nodes = R"([{"mesh":0},{"mesh":1}])";
    file.scenes = R"([{"nodes":[0,1]}])";
    file.extensionsUsed = R"(["KHR_draco_mesh_compression"])";
    TestTempDir dir;
    dir.Write("views.bin", buffer.Bytes());
    const std::string path = dir.Write("views.gltf", file.Text());

    // The timing of threads differs from run to run, so the parse is repeated, each time with a
    // new context.
    for (int run = 0; run < 3; ++run) {
        GLTFBase_ReaderContext context;
        ASSERT_TRUE(Parse(path, context));
        const auto& meshes = context.state->dracoMeshes;
        ASSERT_EQ(meshes.size(), size_t(Views));
        for (int v = 0; v < Views; ++v) {
            const auto& mesh = meshes.at(std::to_string(v));
            const std::unique_ptr<draco::Mesh> alone = DecodeAlone(streams[size_t(v)]);
            // Either both are null or neither is. This has to be fatal, because the checks below
            // use both pointers.
            ASSERT_EQ(mesh == nullptr, alone == nullptr) << v;
            if (alone) {
                EXPECT_EQ(mesh->num_faces(), alone->num_faces()) << v;
                EXPECT_EQ(PositionBytes(*mesh), PositionBytes(*alone)) << v;
            }
        }
        EXPECT_EQ(meshes.at(std::to_string(BrokenView)), nullptr);
        // The parser has replaced "views.bin" with the file's contents as a data URI. Comparing
        // the whole text would reveal chunks joined in the wrong order or padding left between
        // them.
        const std::string uri = context.state->document.buffers.Get("0").uri;
        EXPECT_EQ(uri, "data:application/octet-stream;base64," + TestByteBuffer::Base64(buffer.Bytes()));
    }
}

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces these sanitizers with macros, Clang through __has_feature. The nested #if is
// needed because a preprocessor without __has_feature could not parse its call, even behind a
// defined() test on the same line.
constexpr bool UnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool UnderSanitizer = true;
#else
constexpr bool UnderSanitizer = false;
#endif
#else
constexpr bool UnderSanitizer = false;
#endif

size_t AddressSpaceBytes()
{
    // The first number in statm is the total size of the process in pages, the quantity that
    // RLIMIT_AS limits. If the file cannot be opened, the result is 0.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}

TEST(GLTF_ReaderTest, OutOfMemoryEndsAsAnExceptionOrFalseNeverASignal)
{
    if (UnderSanitizer) {
        GTEST_SKIP() << "the sanitizers reserve more address space than these limits allow";
    }
    // Ten thousand instances of one Draco square, read and meshed as `info` does,
    // under address-space limits from none to spare up to enough.
    constexpr int Instances = 10000;
    uint32_t positionId = 0;
    std::string text = File(EncodedSquare(positionId), positionId, true);
    std::string nodes = R"([{"children":[)";
    // Node 0 becomes the parent of nodes 1 to 10000, and each child places the same mesh at its
    // own x. The file thus holds one small stream but asks for many placed copies.
    for (int i = 1; i <= Instances; ++i) {
        nodes += std::to_string(i) + (i < Instances ? "," : "]}");
    }
    for (int i = 0; i < Instances; ++i) {
        nodes += R"(,{"mesh":0,"translation":[)" + std::to_string(i) + ",0,0]}";
    }
    nodes += "]";
    // The text searched for is exactly 20 characters long, so the rest of the JSON stays whole.
    // Both must change together if File writes its nodes differently; if the text were not found,
    // replace would throw std::out_of_range.
    text.replace(text.find(R"("nodes":[{"mesh":0}])"), 20, "\"nodes\":" + nodes);
    TestTempDir dir;
    const std::string path = dir.Write("instances.gltf", text);

    // Results of the child, all zero or above, because a negative result stands for a signal. The
    // enumerator Read hides the function of that name, so the call below has to be qualified.
    enum Outcome
    {
        Read = 0,
        Refused = 1,
        OutOfMemory = 3,
        OtherException = 4
    };
    // Measured once before the children start, so that each limit means the size at this point
    // plus the spare amount.
    const size_t base = AddressSpaceBytes();
    std::vector<int> outcomes;
    for (const size_t spare : {size_t(0), size_t(1) << 20, size_t(4) << 20, size_t(16) << 20, size_t(32) << 20,
                               size_t(64) << 20, size_t(128) << 20, size_t(256) << 20, size_t(2) << 30}) {
        const int outcome = RunInChild([&] {
            // The limit is set inside the child and ends with it, so the test process and the
            // later rounds are not restricted.
            const rlimit limit = {base + spare, base + spare};
            if (setrlimit(RLIMIT_AS, &limit) != 0) {
                return int(OtherException);
            }
            try {
                ReadResult result;
                ImportTest::Read(path, result);
                // Each instance gives four triangles, two primitives of two each, so 40000 are
                // expected. A model with fewer counts as Refused, which keeps a partly built one
                // from passing as read.
                return result.transferred && TriangleCount(result.model) == size_t(4 * Instances) ? int(Read)
                                                                                                  : int(Refused);
            } catch (const std::bad_alloc&) {
                // Must come before the handler for std::exception, the base class of
                // std::bad_alloc, which would otherwise catch it first.
                return int(OutOfMemory);
            } catch (const std::exception&) {
                return int(OtherException);
            }
        });
        EXPECT_GE(outcome, 0) << "signal " << -outcome << " with " << spare << " bytes to spare";
        outcomes.push_back(outcome);
    }
    // The last and largest allowance, 2 GiB, must be enough for the whole model.
    EXPECT_EQ(outcomes.back(), Read);
    // At least one limit has to cause a real allocation failure that arrives as an exception;
    // otherwise the rounds would say nothing about running out of memory.
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), OutOfMemory), outcomes.end());
}

namespace {

const float SquareCorners[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const uint8_t StoredColours[3][4] = {{255, 0, 51, 255}, {0, 255, 0, 102}, {0, 0, 255, 0}};
// The colour value of each of the four points: not the identity.
const uint32_t ColourOfPoint[4] = {0, 1, 1, 2};

// A decoded mesh made by hand, as the decoder may give it: the square's four points
// and two faces, identity-mapped positions and normals, and normalized 8-bit
// colours of three stored values mapped onto the points.
std::unique_ptr<draco::Mesh> HandMadeMesh(uint32_t& positionId, uint32_t& normalId, uint32_t& colourId)
{
    auto mesh = std::make_unique<draco::Mesh>();
    // The point count comes first because AddAttribute uses it to size the explicit point map of
    // the colours.
    mesh->set_num_points(4);
    mesh->AddFace({draco::PointIndex(0), draco::PointIndex(1), draco::PointIndex(2)});
    mesh->AddFace({draco::PointIndex(0), draco::PointIndex(2), draco::PointIndex(3)});
    draco::GeometryAttribute position;
    // No data buffer is passed; the mesh makes its own storage for four values when the attribute
    // is added, and they are filled in below.
    position.Init(draco::GeometryAttribute::POSITION, nullptr, 3, draco::DT_FLOAT32, false, 3 * sizeof(float), 0);
    draco::PointAttribute* positions = mesh->attribute(mesh->AddAttribute(position, true, 4));
    draco::GeometryAttribute normal;
    normal.Init(draco::GeometryAttribute::NORMAL, nullptr, 3, draco::DT_FLOAT32, false, 3 * sizeof(float), 0);
    draco::PointAttribute* normals = mesh->attribute(mesh->AddAttribute(normal, true, 4));
    const float up[3] = {0, 0, 1};
    for (uint32_t i = 0; i < 4; ++i) {
        positions->SetAttributeValue(draco::AttributeValueIndex(i), SquareCorners[i]);
        normals->SetAttributeValue(draco::AttributeValueIndex(i), up);
    }
    draco::GeometryAttribute colour;
    // The flag marks the bytes as normalized, so a stored 255 means 1.0 and 51 means 0.2.
    colour.Init(draco::GeometryAttribute::COLOR, nullptr, 4, draco::DT_UINT8, true, 4, 0);
    // Three values for four points, so identity mapping is turned off and the map has to be filled
    // in for each point below.
    draco::PointAttribute* colours = mesh->attribute(mesh->AddAttribute(colour, false, 3));
    for (uint32_t v = 0; v < 3; ++v) {
        colours->SetAttributeValue(draco::AttributeValueIndex(v), StoredColours[v]);
    }
    for (uint32_t p = 0; p < 4; ++p) {
        colours->SetPointMapEntry(draco::PointIndex(p), draco::AttributeValueIndex(ColourOfPoint[p]));
    }
    // The ids are read from the attributes inside the mesh, since an attribute receives its unique
    // id when it is added.
    positionId = positions->unique_id();
    normalId = normals->unique_id();
    colourId = colours->unique_id();
    return mesh;
}

// A parse state whose one primitive names the hand-made mesh for POSITION, NORMAL
// and COLOR_0, while TEXCOORD_0 is only in an accessor.
std::unique_ptr<GLTFBase_ParseState> SplitState()
{
    uint32_t positionId = 0;
    uint32_t normalId = 0;
    uint32_t colourId = 0;
    std::unique_ptr<draco::Mesh> mesh = HandMadeMesh(positionId, normalId, colourId);
    TestByteBuffer buffer;
    buffer.Append(std::vector<float>{0.25f, 0.75f, 1, 1, 0, 0, 0.5f, 0.5f});
    TestGltfJson file;
    file.buffers = R"([{"byteLength":32,"uri":")" + buffer.DataUri() + "\"}]";
    // View 1 exists so that the extension has something to refer to. Its bytes are not decoded,
    // because the finished mesh is put into the map directly.
    file.bufferViews = R"([{"buffer":0,"byteLength":32},{"buffer":0,"byteLength":4}])";
    // The accessors for POSITION, NORMAL and COLOR_0 have no buffer view, so real values for them
    // can only come from the Draco mesh; for TEXCOORD_0 it is the other way round.
    file.accessors =
        R"([{"componentType":5126,"count":4,"type":"VEC3"},{"componentType":5126,"count":4,"type":"VEC3"},)"
        R"({"bufferView":0,"componentType":5126,"count":4,"type":"VEC2"},)"
        R"({"componentType":5121,"normalized":true,"count":4,"type":"VEC4"}])";
    file.meshes = R"([{"primitives":[{"attributes":{"POSITION":0,"NORMAL":1,"TEXCOORD_0":2,"COLOR_0":3},)"
                  R"("extensions":{"KHR_draco_mesh_compression":{"bufferView":1,"attributes":{"POSITION":)" +
        std::to_string(positionId) + R"(,"NORMAL":)" + std::to_string(normalId) + R"(,"COLOR_0":)" +
        std::to_string(colourId) + "}}}}]}]";
    file.nodes = R"([{"mesh":0}])";
    file.extensionsUsed = R"(["KHR_draco_mesh_compression"])";
    auto state = std::make_unique<GLTFBase_ParseState>();
    state->document = Microsoft::glTF::Deserialize(file.Text(), Microsoft::glTF::KHR::GetKHRExtensionDeserializer());
    // No stream reader is needed, as the only buffer is a data URI.
    state->resourceReader = std::make_unique<Microsoft::glTF::GLTFResourceReader>(nullptr);
    // The key has to match the extension's "bufferView":1, which is the id "1" after reading. The
    // mesh moves into the state, so the local pointer must not be used after this.
    state->dracoMeshes.emplace("1", std::move(mesh));
    return state;
}

// The factor 1.0 leaves lengths unscaled, so converted points can be compared with SquareCorners
// directly. The collected pointers refer to the elements of chain and serve for this one call; an
// empty chain leaves the points where they are.
GLTFModelG_TransformationConverter::RawTrsf Placement(const std::vector<Microsoft::glTF::Node>& chain)
{
    std::vector<const Microsoft::glTF::Node*> stack;
    for (const auto& node : chain) {
        stack.push_back(&node);
    }
    return GLTFModelG_TransformationConverter::Accumulate(stack, 1.0);
}

}

TEST(GLTFGGeom_MeshConverterTest, DracoColoursThroughAPointMap)
{
    const auto state = SplitState();
    const GLTFGGeom_MeshConverter converter(*state);
    const auto& primitive = state->document.meshes.Get("0").primitives[0];
    std::vector<float> values;
    size_t components = 0;
    ASSERT_TRUE(converter.ReadDracoAttribute(primitive, "COLOR_0", values, components));
    EXPECT_EQ(components, 4u);
    // Values are spread out to one per point, so three stored colours become four points of four
    // components, 16 floats.
    ASSERT_EQ(values.size(), 16u);
    for (size_t p = 0; p < 4; ++p) {
        for (size_t c = 0; c < 4; ++c) {
            // Point 1 maps to stored value 1, for example, so its alpha is 102 / 255 = 0.4.
            EXPECT_FLOAT_EQ(values[4 * p + c], StoredColours[ColourOfPoint[p]][c] / 255.0f) << p << " " << c;
        }
    }
    // Not listed by the extension: the accessor is read instead.
    EXPECT_FALSE(converter.ReadDracoAttribute(primitive, "TEXCOORD_0", values, components));
}

TEST(GLTFGGeom_MeshConverterTest, DracoAndAccessorAttributesTogether)
{
    const auto state = SplitState();
    const GLTFGGeom_MeshConverter converter(*state);
    const auto& primitive = state->document.meshes.Get("0").primitives[0];
    Microsoft::glTF::Node mirror;
    // A single negative scale turns the square into its mirror image and thereby reverses the
    // direction in which its faces run.
    mirror.scale = {-1, 1, 1};
    for (const bool mirrored : {false, true}) {
        const ModelData_IndexedTriangleSet set = converter.ConvertTriangleSet(
            primitive, Base_UTF16String("split"), mirrored ? Placement({mirror}) : Placement({}), 1.0);
        ASSERT_FALSE(set.IsEmpty()) << mirrored;
        const auto faces = FaceSet(set);
        // Positions, faces, normals and colours from the mesh, texture coordinates from the accessor.
        const auto& points = faces->Coordinates()->Values();
        ASSERT_EQ(points.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(points[i].X(), (mirrored ? -1.0 : 1.0) * SquareCorners[i][0]) << i;
            EXPECT_DOUBLE_EQ(points[i].Y(), SquareCorners[i][1]) << i;
        }
        // For the mirrored square the last two corners of each face change places, {0, 1, 2} to
        // {0, 2, 1}, which undoes the reversal.
        const std::vector<int32_t> expected =
            mirrored ? std::vector<int32_t>{0, 2, 1, 0, 3, 2} : std::vector<int32_t>{0, 1, 2, 0, 2, 3};
        EXPECT_EQ(faces->CoordIndex(), expected) << mirrored;
        ASSERT_FALSE(faces->TexCoords().IsNull());
        EXPECT_DOUBLE_EQ(faces->TexCoords()->Values()[0].X(), 0.25);
        // glTF measures v from the top of the image and the model from the bottom, so v becomes 1
        // - v: 0.75 turns into 0.25, and the 0.5 of the last point stays.
        EXPECT_DOUBLE_EQ(faces->TexCoords()->Values()[0].Y(), 0.25);
        EXPECT_DOUBLE_EQ(faces->TexCoords()->Values()[3].Y(), 0.5);
        ASSERT_FALSE(faces->Colors().IsNull());
        // Points 2 and 3 are checked because there the map differs from the identity.
        EXPECT_FLOAT_EQ(faces->Colors()->Values()[2].G(), 1.0f);
        EXPECT_FLOAT_EQ(faces->Colors()->Values()[3].A(), 0.0f);
        ASSERT_FALSE(faces->Normals().IsNull());
        EXPECT_FLOAT_EQ(faces->Normals()->Values()[0].Z(), 1.0f);
        // The mirrored faces still face the way their normals point.
        const auto corners = Corners(set);
        // The z part of the cross product of two edges of the first face. Plain, with edges (1, 0)
        // and (1, 1), it is 1 * 1 - 0 * 1 = 1; mirrored, with (-1, 1) and (-1, 0), it is -1 * 0 -
        // 1 * -1 = 1. Without the swapped corners the mirrored value would be -1.
        const double z = (corners[1].X() - corners[0].X()) * (corners[2].Y() - corners[0].Y()) -
            (corners[1].Y() - corners[0].Y()) * (corners[2].X() - corners[0].X());
        EXPECT_GT(z * faces->Normals()->Values()[0].Z(), 0.0) << mirrored;
    }
}

TEST(GLTF_ReaderTest, DracoWithoutAttributesTakesThemFromTheAccessors)
{
    // The stream compresses the faces alone; the extension lists no attribute, so
    // the positions come from the primitive's accessor (at z = 5 m).
    uint32_t positionId = 0;
    // The id is required by the call but not used afterwards, because the extension's attribute
    // list stays empty.
    const std::string square = EncodedSquare(positionId);
    TestByteBuffer buffer;
    // Four positions, as many as the decoded square has points, so that the indices of its faces
    // stay in range. The checks below look at count and height only, as the decoder may number the
    // points differently.
    buffer.Append(std::vector<float>{0, 0, 5, 1, 0, 5, 1, 1, 5, 0, 1, 5});
    const size_t dracoOffset = buffer.AppendBytes(square.data(), square.size());
    TestGltfJson file;
    file.buffers = R"([{"byteLength":)" + std::to_string(buffer.Size()) + R"(,"uri":")" + buffer.DataUri() + "\"}]";
    file.bufferViews = R"([{"buffer":0,"byteLength":48},{"buffer":0,"byteOffset":)" + std::to_string(dracoOffset) +
        R"(,"byteLength":)" + std::to_string(square.size()) + "}]";
    file.accessors = R"([{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3","min":[0,0,5],"max":[1,1,5]}])";
    file.meshes = R"([{"primitives":[{"attributes":{"POSITION":0},)"
                  R"("extensions":{"KHR_draco_mesh_compression":{"bufferView":1,"attributes":{}}}}]}])";
    file.nodes = R"([{"mesh":0}])";
    file.extensionsUsed = R"(["KHR_draco_mesh_compression"])";
    TestTempDir dir;
    ReadResult result;
    Read(dir.Write("indices-only.gltf", file.Text()), result);
    ASSERT_TRUE(result.read);
    ASSERT_TRUE(result.transferred);
    // The primitive has no index accessor, and four positions without indices would not make two
    // triangles, so the faces must come from the stream.
    EXPECT_EQ(TriangleCount(result.model), 2u);
    // The stream's own positions lie at 0, so this height shows that the accessor was used.
    EXPECT_DOUBLE_EQ(MaxZ(result.model), 5000.0);
}
