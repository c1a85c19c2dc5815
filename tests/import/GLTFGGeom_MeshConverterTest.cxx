/*
 * Builds small glTF texts in memory and checks how accessors, triangles and lines become model
 * data. The component type tests and the zero-fill test parse the text and call
 * GLTFGGeom_MeshConverter directly on the parsed state. The others write a file, run it through
 * the reader with ReadSets and inspect the vertex sets that come out. Positions come back
 * multiplied by 1000, which the expected coordinates and the line joining distances take into
 * account. Many cases sit in local tables whose label or id is streamed into the failure message,
 * so a failure names its row.
 */
#include "ImportTestSupport.hxx"

#include "GLTFGGeom_MeshConverter.hxx"
#include "GLTFRM_Parser.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace orbel;
using namespace orbel::internal;
using namespace ImportTest;

namespace {

// Counterclockwise seen from +z: the edges (1,0) and (0,1) give a face normal of +z, on which the
// winding test relies. Its nine floats take 36 bytes, the length ColouredTriangle writes for its
// first buffer view.
const std::vector<float> Triangle = {0, 0, 0, 1, 0, 0, 0, 1, 0};

// Accessors over typed arrays, each in a buffer view of its own.
class AccessorFile
{
public:
    // Returns the index of the new accessor as text. The same number names its buffer view,
    // because each call adds one of both; the third call returns "2". T must match componentType:
    // the byte length comes from sizeof(T), while the reader decodes by componentType.
    template <class T>
    std::string Add(const std::vector<T>& values, int componentType, bool normalized = false)
    {
        const size_t offset = myBuffer.Append(values);
        const std::string id = std::to_string(myCount++);
        // myCount already includes this accessor, so the first entry gets no comma and later ones
        // do. Both lists grow in step and can share the separator.
        mySeparator = myCount > 1 ? "," : "";
        myViews += mySeparator + R"({"buffer":0,"byteOffset":)" + std::to_string(offset) + R"(,"byteLength":)" +
            std::to_string(values.size() * sizeof(T)) + "}";
        myAccessors += mySeparator + R"({"bufferView":)" + id + R"(,"componentType":)" + std::to_string(componentType) +
            R"(,"count":)" + std::to_string(values.size()) + R"(,"type":"SCALAR")" +
            (normalized ? R"(,"normalized":true)" : "") + "}";
        return id;
    }

    // Takes what has been added so far, so it has to follow the last Add; an id returned later
    // would name nothing in this text.
    std::string Text() const
    {
        TestGltfJson file;
        file.scenes.clear();
        file.buffers =
            R"([{"byteLength":)" + std::to_string(myBuffer.Size()) + R"(,"uri":")" + myBuffer.DataUri() + "\"}]";
        file.bufferViews = "[" + myViews + "]";
        file.accessors = "[" + myAccessors + "]";
        return file.Text();
    }

private:
    TestByteBuffer myBuffer;
    std::string myViews;
    std::string myAccessors;
    std::string mySeparator;
    int myCount = 0;
};

// Stops after parsing and returns the shared state, which outlives the local context and parser.
// The tests hold the pointer in a local variable for as long as they use a converter built on it.
std::shared_ptr<const GLTFBase_ParseState> ParseText(const TestTempDir& dir, const std::string& text)
{
    GLTFBase_ReaderContext context;
    GLTFRM_Parser parser;
    EXPECT_TRUE(parser.Parse(Base_UTF16String(dir.Write("a.gltf", text).c_str()), context));
    return context.state;
}

// Expects the transfer to succeed even when no set comes out, as for a primitive of points, so an
// empty result means that geometry was skipped and not that the read failed.
std::vector<ModelData_PolyVertexSet> ReadSets(const TestGltfJson& file)
{
    TestTempDir dir;
    ReadResult result;
    Read(dir.Write("m.gltf", file.Text()), result);
    EXPECT_TRUE(result.transferred);
    return Sets(result.model);
}

// The z component of the cross product of the edges from corner 0 to corners 1 and 2, so its sign
// tells the winding seen from +z. It needs at least three corners and looks at the first triangle
// alone. (0,0), (1,0), (0,1) give 1 * 1 - 0 * 0 = 1; swapping the last two gives -1.
double NormalZ(const std::vector<ModelData_Point>& corners)
{
    const double ax = corners[1].X() - corners[0].X(), ay = corners[1].Y() - corners[0].Y();
    const double bx = corners[2].X() - corners[0].X(), by = corners[2].Y() - corners[0].Y();
    return ax * by - ay * bx;
}

}

// Indices end up as int32_t whatever their stored type. The unsigned 4294967295 wraps to -1,
// negative values pass through, and floats are cut towards zero, so 2.9 becomes 2 and -0.5 becomes
// 0. A NaN or a float beyond the int32_t range, such as 1e20, makes the read fail.
TEST(GLTFGGeom_MeshConverterTest, IndexComponentTypes)
{
    AccessorFile file;
    const struct
    {
        std::string id;
        bool read;
        std::vector<int32_t> expected;
    } cases[] = {
        {file.Add(std::vector<uint8_t>{0, 255}, 5121), true, {0, 255}},
        {file.Add(std::vector<uint16_t>{65534}, 5123), true, {65534}},
        {file.Add(std::vector<uint32_t>{7, 4294967295u}, 5125), true, {7, -1}},
        {file.Add(std::vector<int8_t>{-1, 3}, 5120), true, {-1, 3}},
        {file.Add(std::vector<int16_t>{-2, 300}, 5122), true, {-2, 300}},
        {file.Add(std::vector<float>{2.9f, -0.5f}, 5126), true, {2, 0}},
        {file.Add(std::vector<float>{1.0f, std::numeric_limits<float>::quiet_NaN()}, 5126), false, {}},
        {file.Add(std::vector<float>{1e20f}, 5126), false, {}},
    };
    TestTempDir dir;
    // The table above has to be filled first, since its initialisers are what add the accessors to
    // the file.
    const auto state = ParseText(dir, file.Text());
    const GLTFGGeom_MeshConverter converter(*state);
    for (const auto& c : cases) {
        std::vector<int32_t> indices;
        EXPECT_EQ(converter.ReadIndices(state->document.accessors.Get(c.id), indices), c.read) << c.id;
        // A failed read must also leave the output empty: in the NaN case the readable 1.0 in
        // front of it may not remain.
        EXPECT_EQ(indices, c.expected) << c.id;
    }
}

// Normalized unsigned values are divided by their type's maximum, so 51 of 255 becomes 0.2. Signed
// ones are divided by the positive maximum and clamped, so -128 / 127 gives -1 just as -127 does.
// Without the flag, 65535 stays 65535. The value 16777217 is 2^24 + 1, which a float cannot hold,
// so 16777216 is expected.
TEST(GLTFGGeom_MeshConverterTest, AttributeComponentTypes)
{
    AccessorFile file;
    const struct
    {
        std::string id;
        std::vector<float> expected;
    } cases[] = {
        {file.Add(std::vector<uint16_t>{65535, 0}, 5123, true), {1.0f, 0.0f}},
        {file.Add(std::vector<uint16_t>{65535, 0}, 5123), {65535.0f, 0.0f}},
        {file.Add(std::vector<uint8_t>{255, 51}, 5121, true), {1.0f, 0.2f}},
        {file.Add(std::vector<int8_t>{-128, -127, 127}, 5120, true), {-1.0f, -1.0f, 1.0f}},
        {file.Add(std::vector<int16_t>{-32768, 32767}, 5122, true), {-1.0f, 1.0f}},
        {file.Add(std::vector<uint32_t>{16777217u}, 5125), {16777216.0f}},
        {file.Add(std::vector<float>{0.5f, -3.0f}, 5126), {0.5f, -3.0f}},
    };
    TestTempDir dir;
    const auto state = ParseText(dir, file.Text());
    const GLTFGGeom_MeshConverter converter(*state);
    for (const auto& c : cases) {
        std::vector<float> values;
        ASSERT_TRUE(converter.ReadAccessorAsFloats(state->document.accessors.Get(c.id), values)) << c.id;
        // The loop below indexes both vectors by one counter, so a difference in size has to end
        // the test here.
        ASSERT_EQ(values.size(), c.expected.size()) << c.id;
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_FLOAT_EQ(values[i], c.expected[i]) << c.id << " " << i;
        }
    }
}

// The node moves x by 1 before the scale to 1000 units applies: (0.5 + 1) * 1000 = 1500. The
// second texture coordinate is flipped, 1 - 0.75 = 0.25, while the first stays 0.25.
TEST(GLTFGGeom_MeshConverterTest, PositionsNormalsAndTextureCoordinates)
{
    MeshData data;
    data.positions = {0.5f, 2, -0.25f, 1, 0, 0, 0, 1, 0};
    data.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    data.uvs = {0.25f, 0.75f, 0, 0, 1, 1};
    const auto sets = ReadSets(MeshFile(data, R"([{"mesh":0,"translation":[1,0,0]}])"));
    ASSERT_EQ(sets.size(), 1u);
    const auto faces = FaceSet(sets[0]);
    const auto& points = faces->Coordinates()->Values();
    EXPECT_DOUBLE_EQ(points[0].X(), 1500.0);
    EXPECT_DOUBLE_EQ(points[0].Y(), 2000.0);
    EXPECT_DOUBLE_EQ(points[0].Z(), -250.0);
    ASSERT_FALSE(faces->Normals().IsNull());
    EXPECT_FLOAT_EQ(faces->Normals()->Values()[0].Z(), 1.0f);
    ASSERT_FALSE(faces->TexCoords().IsNull());
    EXPECT_DOUBLE_EQ(faces->TexCoords()->Values()[0].X(), 0.25);
    EXPECT_DOUBLE_EQ(faces->TexCoords()->Values()[0].Y(), 0.25);
}

// In glTF, 1 means separate lines and 4 separate triangles. The modes tried here are points, line
// loop, line strip, triangle strip and triangle fan; they are skipped without failing the
// transfer.
TEST(GLTFGGeom_MeshConverterTest, ModesOtherThanTrianglesAndLinesGiveNothing)
{
    for (const int mode : {0, 2, 3, 5, 6}) {
        MeshData data{Triangle};
        data.mode = mode;
        EXPECT_TRUE(ReadSets(MeshFile(data)).empty()) << mode;
    }
}

// Damage costs as little as possible. An index of 9 among four vertices drops its own triangle and
// keeps the other, and the lone fourth index of {0, 1, 2, 3} is ignored. One normal for three
// positions drops the normals but keeps the face.
TEST(GLTFGGeom_MeshConverterTest, BadIndicesAndShortAttributesAreLeftOut)
{
    const struct
    {
        const char* what;
        // The braces in the rows fill positions, indices and normals, in that order.
        MeshData data;
        size_t triangles;
        bool normals;
    } cases[] = {
        {"good indices", {{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, {0, 1, 2, 2, 1, 3}, {}}, 2, false},
        {"index past the vertices", {{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, {0, 1, 2, 2, 1, 9}}, 1, false},
        {"normals shorter than positions", {Triangle, {}, {0, 0, 1}}, 1, false},
        {"normals", {Triangle, {}, {0, 0, 1, 0, 0, 1, 0, 0, 1}}, 1, true},
        {"incomplete triple", {{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, {0, 1, 2, 3}}, 1, false},
    };
    for (const auto& c : cases) {
        const auto sets = ReadSets(MeshFile(c.data));
        ASSERT_EQ(sets.size(), 1u) << c.what;
        // CoordIndex holds three entries per triangle.
        EXPECT_EQ(FaceSet(sets[0])->CoordIndex().size() / 3, c.triangles) << c.what;
        EXPECT_EQ(!FaceSet(sets[0])->Normals().IsNull(), c.normals) << c.what;
    }
}

// One mirror reverses the winding, so the converter has to swap corners to keep the face on its
// side. With x negated the corners (0,0), (-1,0), (0,1) would give NormalZ a negative value, yet a
// positive one is expected. Two mirrors cancel out: the same corners stay as they are, and the
// sign is -1.
TEST(GLTFGGeom_MeshConverterTest, MirroredPlacementKeepsFacesTheRightWayRound)
{
    // The face normal of the file's triangle is +z; two mirrors make a half turn about y.
    const std::pair<const char*, double> placements[] = {
        {R"([{"mesh":0}])", 1.0},
        {R"([{"mesh":0,"scale":[-1,1,1]}])", 1.0},
        {R"([{"mesh":0,"matrix":[1,0,0,0,0,-1,0,0,0,0,1,0,0,0,0,1]}])", 1.0},
        {R"([{"children":[1],"scale":[1,1,-1]},{"mesh":0,"scale":[-1,1,1]}])", -1.0},
    };
    // Triangles with and without an index list are both tried, since either must get the swapped
    // corner order.
    for (const bool indexed : {false, true}) {
        for (const auto& [nodes, sign] : placements) {
            MeshData data{Triangle};
            if (indexed) {
                data.indices = {0, 1, 2};
            }
            const auto sets = ReadSets(MeshFile(data, nodes));
            ASSERT_EQ(sets.size(), 1u) << nodes;
            // The strict comparison also rejects a face that collapsed to zero area.
            EXPECT_GT(sign * NormalZ(Corners(sets[0])), 0.0) << nodes << " indexed " << indexed;
        }
    }
}

// Vertices pair up into segments, and a segment that starts where the last one ended extends the
// polyline. A closed loop of three segments has 4 vertices, because the first is repeated at the
// end. A leftover vertex without a partner is dropped.
TEST(GLTFGGeom_MeshConverterTest, LinesChainIntoPolylines)
{
    const struct
    {
        const char* what;
        // The two near-miss rows put the joint at the origin because floats near 1 are about 1e-7
        // apart and could not hold such a gap. After scaling, 5e-11 becomes 5e-8 and still joins,
        // while 2e-10 becomes 2e-7 and starts a new polyline.
        std::vector<float> positions;
        std::vector<uint16_t> indices;
        // The expected number of vertices of each polyline, in order.
        std::vector<int> polylines;
    } cases[] = {
        {"two chains", {0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0, 5, 0, 0, 6, 0, 0}, {}, {3, 2}},
        {"closed loop", {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0}, {}, {4}},
        {"single segment", {0, 0, 0, 1, 0, 0}, {}, {2}},
        {"odd vertex count", {0, 0, 0, 1, 0, 0, 1, 0, 0}, {}, {2}},
        {"indexed", {0, 0, 0, 1, 0, 0, 2, 0, 0}, {0, 1, 1, 2}, {3}},
        {"start 5e-8 from the last end", {1, 0, 0, 0, 0, 0, 5e-11f, 0, 0, 0, 1, 0}, {}, {3}},
        {"start 2e-7 from the last end", {1, 0, 0, 0, 0, 0, 2e-10f, 0, 0, 0, 1, 0}, {}, {2, 2}},
    };
    for (const auto& c : cases) {
        MeshData data{c.positions, c.indices};
        data.mode = 1;
        const auto sets = ReadSets(MeshFile(data));
        ASSERT_EQ(sets.size(), 1u) << c.what;
        const ModelData_PolyLineSet lines = ModelData_PolyLineSet::Cast(sets[0]);
        ASSERT_FALSE(lines.IsNull()) << c.what;
        ASSERT_EQ(lines.NumberOfPolyLines(), static_cast<int>(c.polylines.size())) << c.what;
        for (size_t i = 0; i < c.polylines.size(); ++i) {
            EXPECT_EQ(lines.NumberOfVertices(static_cast<int>(i)), c.polylines[i]) << c.what;
        }
    }
    // One vertex makes no segment, and then there is no set at all rather than a set without
    // polylines.
    MeshData single{{0, 0, 0}};
    single.mode = 1;
    EXPECT_TRUE(ReadSets(MeshFile(single)).empty());
}

TEST(GLTFGGeom_MeshConverterTest, ZeroFilledReadsShareTheBudgetOfTheParse)
{
    // Four reads of a quarter of the budget each fit; the fifth fails like an
    // unreadable accessor, whoever makes it, while data from buffer views still reads.
    constexpr uint64_t QuarterFloats = GLTFBase_ZeroFillBudget::MaxBytes / 4 / sizeof(float);
    AccessorFile file;
    file.Add(std::vector<float>{0.5f}, 5126);
    std::string text = file.Text();
    // The pattern closes the accessor, the accessor list and the file, so a second accessor can be
    // put in. This needs the accessors to be the last list in the text. Having no buffer view, the
    // new accessor reads as zeros.
    text.replace(text.find("}]}"), 3,
                 R"(},{"componentType":5126,"count":)" + std::to_string(QuarterFloats) + R"(,"type":"SCALAR"}]})");
    TestTempDir dir;
    const auto state = ParseText(dir, text);
    const GLTFGGeom_MeshConverter converter(*state);
    const auto& zeros = state->document.accessors.Get("1");
    // Each vector is gone before the next pass, so the budget adds up what has been read and not
    // the memory in use at one time.
    for (int read = 0; read < 4; ++read) {
        std::vector<float> values;
        ASSERT_TRUE(converter.ReadAccessorAsFloats(zeros, values)) << read;
        EXPECT_EQ(values.size(), QuarterFloats);
    }
    std::vector<float> values;
    EXPECT_FALSE(converter.ReadAccessorAsFloats(zeros, values));
    std::vector<int32_t> indices;
    // Index reads draw on the same budget as attribute reads, so this one fails too although it is
    // the first of its kind.
    EXPECT_FALSE(converter.ReadIndices(zeros, indices));
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(indices.empty());
    ASSERT_TRUE(converter.ReadAccessorAsFloats(state->document.accessors.Get("0"), values));
    EXPECT_EQ(values, std::vector<float>{0.5f});
}

// Accessor 7 does not exist, so the lines are read as if they had no indices: four positions give
// two segments that meet at (1,0,0), one polyline of 3 vertices.
TEST(GLTFGGeom_MeshConverterTest, LinesWhoseIndicesNameNoAccessorKeepTheStoredOrder)
{
    MeshData data{{0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0}};
    data.mode = 1;
    TestGltfJson file = MeshFile(data);
    // The 8 is the length of the text being replaced. If the pattern were missing, replace would
    // throw std::out_of_range instead of letting the test run on an unchanged file.
    file.meshes.replace(file.meshes.find(R"("mode":1)"), 8, R"("mode":1,"indices":7)");
    const auto sets = ReadSets(file);
    ASSERT_EQ(sets.size(), 1u);
    const ModelData_PolyLineSet lines = ModelData_PolyLineSet::Cast(sets[0]);
    ASSERT_EQ(lines.NumberOfPolyLines(), 1);
    EXPECT_EQ(lines.NumberOfVertices(0), 3);
}

// A normal is multiplied by the inverse transpose and made unit length again. Stretching x by 2
// turns (1, 1, 0) into (1/2, 1, 0), that is (1, 2, 0) / sqrt 5; the plain matrix would give (2, 1,
// 0) / sqrt 5. A quarter turn about z then makes it (-2, 1, 0) / sqrt 5.
TEST(GLTFGGeom_MeshConverterTest, NormalsFollowTheInverseTransposeAndStayUnit)
{
    // The file's triangle lies in the plane x + y = 1 with normal (1, 1, 0) / sqrt 2.
    const std::vector<float> slanted = {1, 0, 0, 0, 1, 0, 1, 0, 1};
    const float n = 0.70710677f;
    const struct
    {
        const char* what;
        std::string nodes;
        ModelData_XYZ normal;
    } cases[] = {
        {"identity", R"([{"mesh":0}])", {n, n, 0}},
        {"uniform scale", R"([{"mesh":0,"scale":[3,3,3]}])", {n, n, 0}},
        {"mirror z (TRS)", R"([{"mesh":0,"scale":[1,1,-1]}])", {n, n, 0}},
        {"mirror x (TRS)", R"([{"mesh":0,"scale":[-1,1,1]}])", {-n, n, 0}},
        {"mirror x (matrix)", R"([{"mesh":0,"matrix":[-1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]}])", {-n, n, 0}},
        {"stretch x (TRS)", R"([{"mesh":0,"scale":[2,1,1]}])", {1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0}},
        {"stretch x (matrix)",
         R"([{"mesh":0,"matrix":[2,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]}])",
         {1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0}},
        {"quarter turn about z, stretched",
         R"([{"mesh":0,"rotation":[0,0,0.70710677,0.70710677],"scale":[2,1,1]}])",
         {-2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 0}},
        {"stretched parent of a mirror",
         R"([{"children":[1],"scale":[1,4,1]},{"mesh":0,"scale":[1,1,-1]}])",
         {4 / std::sqrt(17.0), 1 / std::sqrt(17.0), 0}},
    };
    for (const auto& c : cases) {
        MeshData data{slanted};
        data.normals = {n, n, 0, n, n, 0, n, n, 0};
        const auto sets = ReadSets(MeshFile(data, c.nodes));
        ASSERT_EQ(sets.size(), 1u) << c.what;
        const auto faces = FaceSet(sets[0]);
        ASSERT_FALSE(faces->Normals().IsNull()) << c.what;
        const auto& normal = faces->Normals()->Values()[0];
        EXPECT_NEAR(normal.X(), c.normal.X(), 1e-6) << c.what;
        EXPECT_NEAR(normal.Y(), c.normal.Y(), 1e-6) << c.what;
        EXPECT_NEAR(normal.Z(), c.normal.Z(), 1e-6) << c.what;

        // The normal agrees with the winding of the baked face.
        const auto corners = Corners(sets[0]);
        // The two edges are taken in stored corner order. For the x mirror without a corner swap
        // their cross product would point along (1, -1, 0), against the expected normal (-1, 1,
        // 0), and the product below would be negative.
        const double a[3] = {corners[1].X() - corners[0].X(), corners[1].Y() - corners[0].Y(),
                             corners[1].Z() - corners[0].Z()};
        const double b[3] = {corners[2].X() - corners[0].X(), corners[2].Y() - corners[0].Y(),
                             corners[2].Z() - corners[0].Z()};
        const double face[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        EXPECT_GT(face[0] * normal.X() + face[1] * normal.Y() + face[2] * normal.Z(), 0.0) << c.what;
    }
}

namespace {

// The stored values of a colour accessor, each element padded to a four-byte stride
// as vertex attributes must be.
template <class T>
std::string StridedBytes(const std::vector<T>& values, size_t components, size_t stride)
{
    std::string bytes;
    for (size_t i = 0; i < values.size(); i += components) {
        std::string element(stride, '\0');
        std::memcpy(element.data(), &values[i], components * sizeof(T));
        bytes += element;
    }
    return bytes;
}

// A triangle whose COLOR_0 is the given accessor.
TestGltfJson ColouredTriangle(const std::string& colourBytes, size_t count, size_t stride, const char* type,
                              int componentType, bool normalized)
{
    TestByteBuffer buffer;
    buffer.Append(Triangle);
    const size_t offset = buffer.AppendBytes(colourBytes.data(), colourBytes.size());
    TestGltfJson file;
    file.buffers = R"([{"byteLength":)" + std::to_string(buffer.Size()) + R"(,"uri":")" + buffer.DataUri() + "\"}]";
    // The positions were appended first, so their view needs no offset; the colours start where
    // AppendBytes put them.
    file.bufferViews = R"([{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":)" + std::to_string(offset) +
        R"(,"byteLength":)" + std::to_string(colourBytes.size()) + R"(,"byteStride":)" + std::to_string(stride) + "}]";
    file.accessors = R"([{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},)"
                     R"({"bufferView":1,"componentType":)" +
        std::to_string(componentType) + R"(,"count":)" + std::to_string(count) + R"(,"type":")" + type + "\"" +
        (normalized ? R"(,"normalized":true)" : "") + "}]";
    // No mode is given, which in glTF means triangles.
    file.meshes = R"([{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":1}}]}])";
    file.nodes = R"([{"mesh":0}])";
    return file;
}

}

// Integer colours are normalized: 13107 / 65535 = 0.2 and 102 / 255 = 0.4. Two colours for three
// positions drop the colours but keep the face.
TEST(GLTFGGeom_MeshConverterTest, VertexColours)
{
    using Colours = std::vector<ModelData_Color>;
    const struct
    {
        const char* what;
        TestGltfJson file;
        Colours expected; // empty: the set has no colours
    } cases[] = {
        {"VEC4 float",
         ColouredTriangle(StridedBytes(std::vector<float>{1, 0, 0, 1, 0, 1, 0, 0.5f, 0, 0, 1, 0}, 4, 16), 3, 16, "VEC4",
                          5126, false),
         {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0}}},
        {"VEC3 float",
         ColouredTriangle(StridedBytes(std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1, 0, 0, 0}, 3, 12), 3, 12, "VEC3",
                          5126, false),
         {{0.25f, 0.5f, 0.75f}, {1, 1, 1}, {0, 0, 0}}},
        {"VEC4 normalized 8-bit",
         ColouredTriangle(StridedBytes(std::vector<uint8_t>{255, 51, 0, 255, 0, 0, 0, 0, 255, 255, 255, 102}, 4, 4), 3,
                          4, "VEC4", 5121, true),
         {{1, 0.2f, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 0.4f}}},
        {"VEC3 normalized 8-bit",
         ColouredTriangle(StridedBytes(std::vector<uint8_t>{255, 0, 51, 0, 255, 0, 0, 0, 255}, 3, 4), 3, 4, "VEC3",
                          5121, true),
         {{1, 0, 0.2f}, {0, 1, 0}, {0, 0, 1}}},
        {"VEC4 normalized 16-bit",
         ColouredTriangle(
             StridedBytes(std::vector<uint16_t>{65535, 0, 13107, 65535, 0, 65535, 0, 0, 0, 0, 65535, 13107}, 4, 8), 3,
             8, "VEC4", 5123, true),
         {{1, 0, 0.2f, 1}, {0, 1, 0, 0}, {0, 0, 1, 0.2f}}},
        {"VEC3 normalized 16-bit",
         ColouredTriangle(StridedBytes(std::vector<uint16_t>{13107, 65535, 0, 0, 0, 0, 65535, 65535, 65535}, 3, 8), 3,
                          8, "VEC3", 5123, true),
         {{0.2f, 1, 0}, {0, 0, 0}, {1, 1, 1}}},
        {"fewer colours than positions",
         ColouredTriangle(StridedBytes(std::vector<float>{1, 0, 0, 1, 0, 1, 0, 1}, 4, 16), 2, 16, "VEC4", 5126, false),
         {}},
    };
    for (const auto& c : cases) {
        const auto sets = ReadSets(c.file);
        ASSERT_EQ(sets.size(), 1u) << c.what;
        const auto faces = FaceSet(sets[0]);
        if (c.expected.empty()) {
            EXPECT_TRUE(faces->Colors().IsNull()) << c.what;
            continue;
        }
        ASSERT_FALSE(faces->Colors().IsNull()) << c.what;
        const auto& colours = faces->Colors()->Values();
        ASSERT_EQ(colours.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < colours.size(); ++i) {
            // The VEC3 rows leave out the fourth component, so this loop compares it with the
            // default of ModelData_Color.
            for (int component = 0; component < 4; ++component) {
                EXPECT_FLOAT_EQ(colours[i].Value(component), c.expected[i].Value(component))
                    << c.what << " colour " << i << " component " << component;
            }
        }
    }
}
