// Writes the fuzzers' seed inputs into a folder: json/ holds glTF texts for the
// deserializer, glb/ holds containers for the GLB fuzzers, read/ holds both kinds
// for the whole-read fuzzer, its .gltf texts followed by a zero byte and the bytes
// of the "external.bin" they name. The
// seeds are small models made here and written by our own writer (with and
// without Draco), and small hand-written documents that reach the parts of the
// format our writer does not produce.

#include "TestByteBuffer.hxx"
#include "TestFile.hxx"
#include "TestPolyPart.hxx"

#include <GLTF_Writer.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>

#include <gltfkit/GLBLayout.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orbel;

namespace {

// Pi / 2 in radians. Assembly uses it to turn an instance about the Z axis, which takes the point
// (10, 0, 0) to (0, 10, 0).
const double QuarterTurn = 1.5707963267948966;

// Four points and four triangles, three indices to a triangle. Each triangle is wound
// counter-clockwise seen from outside: 0, 2, 1 lies in the plane z = 0 and its normal points to
// -Z, away from the fourth corner. Keep that order when changing the indices, or faces turn inside
// out.
ModelData_IndexedTriangleSet Tetrahedron(double size)
{
    const ModelData_Point corners[] = {{0, 0, 0}, {size, 0, 0}, {0, size, 0}, {0, 0, size}};
    const int indices[] = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    // The last colour has alpha 0.5, so the seeds carry a translucent vertex beside opaque ones.
    const ModelData_Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}};
    const ModelData_Point2d uvs[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Entry i picks colour i and uv i. There are four entries, one for each point in `corners`,
    // not one for each of the twelve triangle indices.
    const int perCorner[] = {0, 1, 2, 3};
    ModelData_IndexedTriangleSet mesh;
    mesh.AddCoordinates(corners, 4, indices, 12);
    mesh.AddColors(colors, 4, perCorner, 4);
    mesh.AddUVCoordinates(uvs, 4, perCorner, 4);
    return mesh;
}

// One polyline of four points, so three segments. The last point has z = 1, which keeps the line
// from being flat.
ModelData_PolyLineSet Zigzag()
{
    const ModelData_Point points[] = {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 5, 1}};
    ModelData_PolyLineSet lines;
    lines.AddPolyLine(points, 4);
    return lines;
}

// The simplest model: a part as the root itself, with no assembly, placement, appearance or
// properties around it.
ModelData_Model OnePart()
{
    ModelData_Model model;
    model.AddRoot(TestPolyPart("tetrahedron", {Tetrahedron(100.0)}));
    return model;
}

// A part placed twice (moved, then turned), a line part and properties of each kind.
ModelData_Model Assembly()
{
    // The same part object goes into two instances below, so the model has shared geometry under
    // two placements.
    ModelData_Part shared = TestPolyPart("shared", {Tetrahedron(10.0)});
    ModelData_Appearance red;
    red.Set(ModelData_Color(0.8f, 0.1f, 0.1f, 1.0f));
    shared.SetAppearance(red);
    ModelData_PropertyTable properties;
    properties.Add("count", 2);
    // 2^40 does not fit in 32 bits, so this value needs the 64-bit integer kind, while "count" is
    // a plain int.
    properties.Add("big", 1LL << 40);
    properties.Add("ratio", 0.5f);
    properties.Add("length", 12.25);
    properties.Add("label", Base_UTF16String("seed"));
    properties.Add("made", ModelData_PropertyTable::TimeType{86400});
    properties.Add("at", ModelData_Point(1, 2, 3));
    properties.Add("bounds", ModelData_Box(ModelData_Point(0, 0, 0), ModelData_Point(4, 5, 6)));
    shared.AddProperties(properties);

    // The mesh is 10 wide, so this instance spans x from 50 to 60. The turned one spans x from -10
    // to 0, and the two do not overlap.
    ModelData_Transformation moved;
    moved.SetTranslationPart(ModelData_Vector(50.0, 0.0, 0.0));
    ModelData_Transformation turned;
    turned.SetRotation(ModelData_Axis1Placement(ModelData_Point(0, 0, 0), ModelData_Direction(0, 0, 1)), QuarterTurn);
    ModelData_Assembly root("root");
    root.AddInstance(shared, moved, "moved");
    root.AddInstance(shared, turned, "turned");
    root.AddInstance(TestPolyPart("lines", {Zigzag()}), ModelData_Transformation(), "lines");
    ModelData_Model model;
    model.AddRoot(root);
    return model;
}

// A B-Rep solid, meshed by the writer.
ModelData_Model Solid()
{
    ModelData_Part part("box");
    part.AddRepresentation(ModelData_BRepRepresentation(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape()));
    ModelData_Model model;
    model.AddRoot(part);
    return model;
}

// Throws when the transfer or the write fails, so a missing seed stops the program instead of
// passing unnoticed. The container kind is not set here: the extension of `file` is all that tells
// .glb from .gltf.
void WriteModel(const ModelData_Model& model, const std::filesystem::path& file, bool draco)
{
    // A fresh writer for each file, so neither the Draco setting nor transferred data carries over
    // from the last one.
    GLTF_Writer writer;
    writer.Parameters().UseDracoCompression() = draco;
    if (!writer.Transfer(model) || !writer.WriteFile(Base_UTF16String(file.string().c_str()))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// One triangle: three float positions and three unsigned short indices.
TestByteBuffer Triangle()
{
    // The positions come first: 9 floats of 4 bytes are bytes 0 to 35, then 3 indices of 2 bytes
    // are bytes 36 to 41. The total of 42 and the offset 36 are written out as numbers in the JSON
    // texts below, so a change here must be made there too.
    TestByteBuffer buffer;
    buffer.Append(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
    buffer.Append(std::vector<uint16_t>{0, 1, 2});
    return buffer;
}

// Accessor 2 has no buffer view, so glTF starts it as three zero vectors. Its sparse part then
// replaces one element: the index is the first short of view 1, which is 0, and the value is the
// first 12 bytes of view 0, which is (0, 0, 0). The text ends with a comma, so another member has
// to follow it.
const char* const TriangleViews =
    R"("bufferViews":[{"buffer":0,"byteLength":36,"target":34962},{"buffer":0,"byteOffset":36,"byteLength":6,"target":34963}],)"
    R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},)"
    R"({"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"},)"
    R"({"componentType":5126,"count":3,"type":"VEC3","sparse":{"count":1,"indices":{"bufferView":1,"componentType":5123},)"
    R"("values":{"bufferView":0}}}],)";

// A document around the triangle whose buffer is given by `buffer` (JSON text).
std::string TriangleDocument(const std::string& buffer, const std::string& more)
{
    // `more` must hold at least one member, without a comma at either end, and must define a
    // material, since the primitive names material 0. The scene lists only node 0, whose matrix
    // moves by 5 along X. Node 1 is reached as its child and uses rotation, scale and translation
    // instead, so both ways of placing a node are covered.
    return std::string(R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],)") +
        R"("nodes":[{"children":[1],"matrix":[1,0,0,0,0,1,0,0,0,0,1,0,5,0,0,1]},)" +
        R"({"mesh":0,"rotation":[0,0,0.7071068,0.7071068],"scale":[2,2,2],"translation":[1,2,3],"extras":{"k":[1,"v",{"x":null}]}}],)" +
        R"("meshes":[{"name":"m","primitives":[{"attributes":{"POSITION":0,"NORMAL":2},"indices":1,"material":0}]}],)" +
        R"("buffers":[)" + buffer + "]," + TriangleViews + more + "}";
}

// The image takes its bytes from view 1, the six index bytes. WriteReadSeeds looks for the image
// object by its exact text, so change both together.
const char* const Materials =
    R"("materials":[{"name":"mat","pbrMetallicRoughness":{"baseColorFactor":[1,0.5,0.25,1],"baseColorTexture":{"index":0,)"
    R"("extensions":{"KHR_texture_transform":{"offset":[0.5,0],"rotation":0.1,"scale":[2,2],"texCoord":1}}}},)"
    R"("alphaMode":"MASK","alphaCutoff":0.3,"doubleSided":true,"emissiveFactor":[0,0,0.1],)"
    R"("extensions":{"KHR_materials_unlit":{},"KHR_materials_pbrSpecularGlossiness":{"diffuseFactor":[1,1,1,1],)"
    R"("specularFactor":[0.5,0.5,0.5],"glossinessFactor":0.2}}}],)"
    R"("textures":[{"sampler":0,"source":0}],"samplers":[{"magFilter":9729,"minFilter":9987,"wrapS":33648}],)"
    R"("images":[{"mimeType":"image/png","bufferView":1}],)"
    R"("extensionsUsed":["KHR_texture_transform","KHR_materials_unlit","KHR_materials_pbrSpecularGlossiness"])";

// The animation takes its key times from accessor 1 and its translations from accessor 0, which
// have three elements each. The empty material at the end is there for the primitive's reference
// to material 0.
const char* const Others =
    R"("cameras":[{"type":"perspective","perspective":{"yfov":0.8,"znear":0.1,"aspectRatio":1.5}},)"
    R"({"type":"orthographic","orthographic":{"xmag":1,"ymag":1,"znear":0,"zfar":10}}],)"
    R"("skins":[{"joints":[1],"skeleton":0}],)"
    R"("animations":[{"channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}],)"
    R"("samplers":[{"input":1,"output":0,"interpolation":"STEP"}]}],)"
    R"("materials":[{}])";

// Only declares the extension at document level. The object inside the primitive is spliced in by
// HandWrittenDocuments, because `more` is added outside the meshes.
const char* const Draco =
    R"("materials":[{}],"extensionsUsed":["KHR_draco_mesh_compression"],"extensionsRequired":["KHR_draco_mesh_compression"])";

// Hand-written documents; a key of "bin" puts the triangle into a GLB binary chunk.
struct HandWritten
{
    const char* name;
    std::string json;
    // True when the buffer has no uri and needs the triangle's bytes from outside the JSON; false
    // when the document has no buffer or carries a data uri.
    bool binary;
};

// Builds the list afresh on each call. WriteSeeds and WriteReadSeeds both walk it, so a document
// added here reaches json/, glb/ and read/.
std::vector<HandWritten> HandWrittenDocuments()
{
    const std::string dataUri = R"({"byteLength":42,"uri":")" + Triangle().DataUri() + "\"}";
    // A buffer without a uri stands for the binary chunk of a GLB. WriteReadSeeds replaces this
    // exact text to point the buffer at a file.
    const std::string chunk = R"({"byteLength":42})";
    std::string draco = TriangleDocument(chunk, Draco);
    // Must match the primitive's text in TriangleDocument character for character. If it is not
    // found, find gives npos and replace throws std::out_of_range. The plain attributes stay in
    // place, and the extension is added after them.
    const std::string plain = R"("attributes":{"POSITION":0,"NORMAL":2},"indices":1,)";
    draco.replace(draco.find(plain), plain.size(),
                  plain +
                      R"("extensions":{"KHR_draco_mesh_compression":{"bufferView":0,"attributes":{"POSITION":0}}},)");
    // Each name becomes a file name in folders that also receive "one-part", "assembly" and
    // "solid", so it has to differ from those and from the others here.
    return {
        {"minimal", R"({"asset":{"version":"2.0"}})", false},
        {"empty-scene",
         R"({"asset":{"version":"2.0","generator":"g","copyright":"c"},"scenes":[{"nodes":[]}],"scene":0})", false},
        {"triangle-data-uri", TriangleDocument(dataUri, R"("materials":[{}])"), false},
        {"triangle-bin", TriangleDocument(chunk, R"("materials":[{}])"), true},
        {"materials", TriangleDocument(chunk, Materials), true},
        {"cameras-skins-animations", TriangleDocument(dataUri, Others), false},
        {"draco-extension", draco, true},
    };
}

// The text with its first `from` replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Text without a match comes back unchanged and without an error, so a caller that depends on
    // the replacement has to keep its pattern in step.
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The whole-read fuzzer's seeds: the containers, and the hand-written documents as
// .gltf texts whose triangle is in "external.bin" or a data uri, with images
// named by uri too.
void WriteReadSeeds(const std::filesystem::path& glb, const std::filesystem::path& read)
{
    std::filesystem::create_directories(read);
    for (const auto& entry : std::filesystem::directory_iterator(glb)) {
        // copy_file without options throws when the target exists, so read/ must not already hold
        // these names.
        std::filesystem::copy_file(entry.path(), read / entry.path().filename());
    }
    const std::string external = R"({"byteLength":42,"uri":"external.bin"})";
    // The zero byte is built by count, because a "\0" literal would give an empty string. The
    // fuzzer cuts the input at the first zero byte and writes what follows as "external.bin".
    const std::string followedByBytes = std::string(1, '\0') + Triangle().Bytes();
    const std::string viewImage = R"({"mimeType":"image/png","bufferView":1})";
    for (const HandWritten& document : HandWrittenDocuments()) {
        const std::string name = document.name;
        if (!document.binary) {
            TestFile::Write(read / (name + ".gltf"), document.json);
            continue;
        }
        const std::string text = Replaced(document.json, R"({"byteLength":42})", external);
        TestFile::Write(read / (name + "-external.gltf"), text + followedByBytes);
        // Holds only for the document built with Materials. It yields two more seeds, with the
        // image named as the external file and as a data uri; the buffer stays external in both.
        if (text.find(viewImage) != std::string::npos) {
            TestFile::Write(read / (name + "-external-image.gltf"),
                            Replaced(text, viewImage, R"({"uri":"external.bin"})") + followedByBytes);
            TestFile::Write(read / (name + "-data-uri-image.gltf"),
                            Replaced(text, viewImage, R"({"uri":")" + Triangle().DataUri("image/png") + "\"}") +
                                followedByBytes);
        }
    }
}

void WriteSeeds(const std::filesystem::path& folder)
{
    const std::filesystem::path json = folder / "json";
    const std::filesystem::path glb = folder / "glb";
    std::filesystem::create_directories(json);
    std::filesystem::create_directories(glb);

    const std::pair<const char*, ModelData_Model> models[] = {
        {"one-part", OnePart()}, {"assembly", Assembly()}, {"solid", Solid()}};
    for (const auto& [name, model] : models) {
        WriteModel(model, glb / (std::string(name) + ".glb"), false);
        WriteModel(model, glb / (std::string(name) + "-draco.glb"), true);
        WriteModel(model, json / (std::string(name) + ".gltf"), false);
        // json/ is for texts alone, so a side file of the writer is dropped. remove does not throw
        // when there is no such file.
        std::filesystem::remove(json / (std::string(name) + ".bin"));
        // Takes the JSON out of the Draco container written above, so that write has to come
        // first.
        TestFile::Write(json / (std::string(name) + "-draco.gltf"),
                        TestFile::JsonText(glb / (std::string(name) + "-draco.glb")));
    }
    for (const HandWritten& document : HandWrittenDocuments()) {
        TestFile::Write(json / (std::string(document.name) + ".gltf"), document.json);
        TestFile::Write(
            glb / (std::string(document.name) + ".glb"),
            Microsoft::glTF::GLBLayout::Assemble(document.json, document.binary ? Triangle().Bytes() : std::string()));
    }
    // Has to come last: it copies whatever glb/ holds at that moment.
    WriteReadSeeds(glb, folder / "read");
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: write_seeds FOLDER\n", stderr);
        return 2;
    }
    try {
        // Failures arrive as exceptions, from WriteModel or the file system, and end in exit code
        // 1; wrong usage gives 2. Seeds written before a failure stay in the folder.
        WriteSeeds(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
