/*
 * Writes small glTF files whose triangle has a given material, reads them and checks the
 * appearance that comes with the geometry, along with the temporary image files that embedded
 * images need on disk. Asking for the sets of a model is what builds geometry and textures, so the
 * tests count files before that, while the model lives and after it is gone. A folder of the
 * test's own stands in for TMPDIR and must be in place before a read. The later tests make image
 * files impossible to write, by a bad folder or a size limit.
 */
#include "ImportTestSupport.hxx"
#include "TestChildProcess.hxx"
#include "TestEnvironmentVariable.hxx"
#include "TestTemporaryFolderPlaces.hxx"

#include <Base_Helper.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_TextureSet.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/resource.h>
#include <unistd.h>

using namespace orbel;
using namespace ImportTest;

namespace {

// Takes a JSON array as text that is either empty or has at least one element. The closing bracket
// is cut off and put back behind the new element: "[a]" and "b" give "[a,b]". An array written as
// "[]" would give "[,b]", which is not JSON.
void AppendElement(std::string& array, const std::string& element)
{
    array = array.empty() ? "[" + element + "]" : array.substr(0, array.size() - 1) + "," + element + "]";
}

// The temporary folder of the core is put under a folder of the test's own.
class TemporaryFolder
{
public:
    const std::filesystem::path& Path() const { return myDir.Path(); }

    // The temporary images anywhere below the folder.
    size_t Files() const
    {
        size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(myDir.Path())) {
            count += entry.is_regular_file() && entry.path().extension() == ".png" ? 1 : 0;
        }
        return count;
    }

private:
    TestTempDir myDir;
    // Must stay declared after myDir: its initialiser reads the folder's path, and in reverse
    // order of destruction it goes before the folder does.
    TestEnvironmentVariable myVariable{"TMPDIR", myDir.Path().string()};
};

// Four bytes of a JPEG start and the ten characters of "jpeg bytes" make 14, the byteLength
// written into the buffer and its view below. The text must change together with those numbers.
const std::string JpegBytes("\xFF\xD8\xFF\xE0jpeg bytes", 14);

// A triangle whose material is given; images 0 external, 1 data URI, 2 in a buffer
// view, 3 data URI with bad base64; textures 0..3 use them in order.
TestGltfJson TexturedFile(const std::string& material, int mode = 4)
{
    MeshData data{{0, 0, 0, 1, 0, 0, 0, 1, 0}};
    data.uvs = {0, 0, 1, 0, 0, 1};
    data.mode = mode;
    data.material = "0";
    TestGltfJson file = MeshFile(data);
    TestByteBuffer image;
    image.AppendBytes(JpegBytes.data(), JpegBytes.size());
    AppendElement(file.buffers, R"({"byteLength":14,"uri":")" + image.DataUri() + "\"}");
    AppendElement(file.bufferViews, R"({"buffer":1,"byteLength":14})");
    // Each buffer view is one flat object, so the number of opening braces is the number of views,
    // and the view appended last has that number minus one as its index. With three views in the
    // array the image is in view 2.
    const std::string view = std::to_string(std::count(file.bufferViews.begin(), file.bufferViews.end(), '{') - 1);
    file.images = R"([{"uri":"textures/wood.png","name":"wood"},{"uri":")" + image.DataUri("image/png") +
        R"("},{"bufferView":)" + view + R"(,"mimeType":"image/jpeg"},{"uri":"data:image/png;base64,@@@@"}])";
    // The fifth texture, index 4, names no source at all.
    file.textures = R"([{"source":0},{"source":1},{"source":2},{"source":3},{}])";
    file.materials = "[" + material + "]";
    return file;
}

std::string WriteTextured(const TestTempDir& dir, const std::string& material)
{
    return dir.Write("m.gltf", TexturedFile(material).Text());
}

ModelData_Appearance AppearanceOf(const ModelData_Model& model)
{
    const auto sets = Sets(model);
    // An EXPECT, since the ASSERT macros return without a value and so do not compile in a
    // function with a result. The null appearance returned for a model without sets lets the
    // caller's own checks go on.
    EXPECT_EQ(sets.size(), 1u);
    return sets.empty() ? ModelData_Appearance() : sets[0].Appearance();
}

std::vector<ModelData_FileTexture> Textures(const ModelData_Appearance& appearance)
{
    std::vector<ModelData_FileTexture> textures;
    const ModelData_TextureSet set = appearance.TextureSet();
    for (size_t i = 0; i < set.NumberOfTextures(); ++i) {
        textures.push_back(ModelData_FileTexture::Cast(set.Texture(i)));
    }
    return textures;
}

}

TEST(GLTFModelG_TextureConverterTest, BaseColourAndSlots)
{
    TestTempDir dir;
    // The count covers base colour, emissive and occlusion. Normal and metallic-roughness textures
    // are not taken over, and a texture without source is passed by without costing the material
    // its appearance.
    const struct
    {
        const char* what;
        std::string material;
        size_t textures;
    } cases[] = {
        {"no textures", R"({"pbrMetallicRoughness":{"baseColorFactor":[0.5,0.25,1,0.75]}})", 0},
        {"default colour", R"({})", 0},
        {"normal and metallic-roughness only",
         R"({"normalTexture":{"index":0},"pbrMetallicRoughness":{"metallicRoughnessTexture":{"index":0}}})", 0},
        {"texture without source", R"({"emissiveTexture":{"index":4}})", 0},
        {"three slots",
         R"({"pbrMetallicRoughness":{"baseColorTexture":{"index":0}},"emissiveTexture":{"index":1},)"
         R"("occlusionTexture":{"index":2}})",
         3},
    };
    for (const auto& c : cases) {
        ReadResult result;
        Read(WriteTextured(dir, c.material), result);
        const ModelData_Appearance appearance = AppearanceOf(result.model);
        ASSERT_FALSE(appearance.IsNull()) << c.what;
        EXPECT_EQ(appearance.TextureSet().NumberOfTextures(), c.textures) << c.what;
    }

    // The green and alpha factors differ from each other and from the other two, so a mix-up of
    // channels would show.
    ReadResult coloured;
    Read(WriteTextured(dir, cases[0].material), coloured);
    ModelData_Material material;
    ASSERT_TRUE(AppearanceOf(coloured.model).ToMaterial(material));
    EXPECT_FLOAT_EQ(material.Color(0).G(), 0.25f);
    EXPECT_FLOAT_EQ(material.Color(0).A(), 0.75f);
}

TEST(GLTFModelG_TextureConverterTest, TextureKindsAndTemporaryFiles)
{
    TemporaryFolder temporary;
    TestTempDir dir;
    // Emissive and occlusion use the same embedded image on purpose: each slot still gets a file
    // of its own, which makes two files, while the external image adds none.
    const std::string path = WriteTextured(dir,
                                           R"({"pbrMetallicRoughness":{"baseColorTexture":{"index":0}},)"
                                           R"("emissiveTexture":{"index":2},"occlusionTexture":{"index":2}})");
    {
        ReadResult result;
        Read(path, result);
        EXPECT_EQ(temporary.Files(), 0u); // nothing is made before the geometry is asked for
        const auto textures = Textures(AppearanceOf(result.model));
        ASSERT_EQ(textures.size(), 3u);
        EXPECT_EQ(textures[0].FilePath(), Base_UTF16String("textures/wood.png"));
        EXPECT_EQ(textures[0].Name(), Base_UTF16String("wood"));
        EXPECT_EQ(textures[0].Type(), ModelData_TT_BaseColor);
        EXPECT_EQ(textures[1].Type(), ModelData_TT_Emissive);
        EXPECT_EQ(textures[2].Type(), ModelData_TT_Occlusion);
        EXPECT_NE(textures[1].FilePath(), textures[2].FilePath());
        for (size_t i = 1; i < 3; ++i) {
            const std::string file = textures[i].FilePath().ToUTF8().Data();
            // The file is named .png although the image is declared as JPEG; Files() counts by
            // that extension.
            EXPECT_EQ(file.substr(file.size() - 4), ".png");
            EXPECT_EQ(std::filesystem::file_size(file), JpegBytes.size());
        }
        EXPECT_EQ(temporary.Files(), 2u);
    }
    // The model went out of scope with the block above, and its image files have to go with it.
    EXPECT_EQ(temporary.Files(), 0u);
}

TEST(GLTFModelG_TextureConverterTest, FailuresDropTheAppearanceAndLeaveNoFile)
{
    TemporaryFolder temporary;
    TestTempDir dir;
    // In the first material two embedded images can be written before the occlusion texture turns
    // out to have an index the document lacks, so files already made must be removed again. The
    // second fails on its base64 payload.
    const char* materials[] = {
        R"({"pbrMetallicRoughness":{"baseColorTexture":{"index":1}},"emissiveTexture":{"index":2},)"
        R"("occlusionTexture":{"index":9}})",
        R"({"pbrMetallicRoughness":{"baseColorTexture":{"index":3}}})",
    };
    for (const char* material : materials) {
        ReadResult result;
        Read(WriteTextured(dir, material), result);
        EXPECT_TRUE(AppearanceOf(result.model).IsNull()) << material;
        EXPECT_EQ(temporary.Files(), 0u) << material;
    }
    // A material id the document lacks.
    TestGltfJson missing = TexturedFile("{}");
    // The 12 characters replaced are the whole of "material":0. The file has one material, so
    // index 5 points past the end.
    missing.meshes.replace(missing.meshes.find("\"material\":0"), 12, "\"material\":5");
    ReadResult result;
    Read(dir.Write("m.gltf", missing.Text()), result);
    EXPECT_TRUE(AppearanceOf(result.model).IsNull());
}

TEST(GLTFModelG_TextureConverterTest, LinesGetTheBaseColourOnly)
{
    TemporaryFolder temporary;
    TestTempDir dir;
    ReadResult result;
    // Mode 1 is LINES in glTF. The image is one that a triangle could use, so the empty texture
    // set comes from the mode and not from a failure.
    Read(dir.Write("m.gltf", TexturedFile(R"({"pbrMetallicRoughness":{"baseColorTexture":{"index":1}}})", 1).Text()),
         result);
    const ModelData_Appearance appearance = AppearanceOf(result.model);
    ASSERT_FALSE(appearance.IsNull());
    EXPECT_EQ(appearance.TextureSet().NumberOfTextures(), 0u);
    EXPECT_EQ(temporary.Files(), 0u);
}

TEST(GLTFModelG_TextureConverterTest, UnsafeTemporaryFolderIsNotUsed)
{
    TestTempDir dir;
    const std::string path = WriteTextured(dir,
                                           R"({"pbrMetallicRoughness":{"baseColorTexture":)"
                                           R"({"index":1}},"emissiveTexture":{"index":0}})");
    for (const TestTemporaryFolderPlace& place : TestTemporaryFolderPlaces()) {
        // Only places that must be refused are of interest, and some of them can be set up by the
        // superuser alone.
        if (place.usable || (place.needsSuperuser && geteuid() != 0)) {
            continue;
        }
        const TemporaryFolder temporary;
        // Asked for after TMPDIR has been changed, so that it lies in this round's folder. The
        // last character, a separator, is cut off because prepare works on the folder's own name.
        const std::string folder = Base_Helper::ORBELTempPath().ToUTF8().Data();
        place.prepare(folder.substr(0, folder.size() - 1), temporary.Path() / "elsewhere");
        ReadResult result;
        Read(path, result);
        // The external image stays; the embedded one makes no file and no texture.
        const auto textures = Textures(AppearanceOf(result.model));
        ASSERT_EQ(textures.size(), 1u) << place.what;
        EXPECT_EQ(textures[0].FilePath(), Base_UTF16String("textures/wood.png")) << place.what;
        EXPECT_EQ(temporary.Files(), 0u) << place.what;
    }
}

TEST(GLTFModelG_TextureConverterTest, ImageThatCannotBeWrittenInFullAddsNothing)
{
    // Under a file size limit, with the signal it raises ignored, a write of the
    // image's bytes fails outright or part-way.
    TestTempDir dir;
    const std::string path = WriteTextured(dir,
                                           R"({"pbrMetallicRoughness":{"baseColorTexture":)"
                                           R"({"index":1}},"emissiveTexture":{"index":2}})");
    // For the 14 bytes of the image the limits are 0, 7 and 13: nothing fits, half fits, all but
    // the last byte fits.
    for (const rlim_t limit : {rlim_t(0), rlim_t(JpegBytes.size() / 2), rlim_t(JpegBytes.size() - 1)}) {
        const TemporaryFolder temporary;
        // A file size limit holds for a whole process, so it is set in a child and the test itself
        // can go on writing. The glTF file was written beforehand and is just read here. Exit code
        // 3 means that the limit could not be set, 4 that a texture or a file was left.
        const int outcome = TestChildProcess::Run([&] {
            if (!TestChildProcess::LimitFileSize(limit)) {
                return 3;
            }
            ReadResult result;
            Read(path, result);
            // Counted while the result is still alive; later, a file removed along with the model
            // would go unnoticed.
            const bool none = Textures(AppearanceOf(result.model)).empty() && temporary.Files() == 0;
            return none ? 0 : 4;
        });
        EXPECT_EQ(outcome, 0) << "limit " << limit;
        EXPECT_EQ(temporary.Files(), 0u) << "limit " << limit;
    }
    // Without the limit both images are written.
    const TemporaryFolder temporary;
    ReadResult result;
    Read(path, result);
    EXPECT_EQ(Textures(AppearanceOf(result.model)).size(), 2u);
    EXPECT_EQ(temporary.Files(), 2u);
}
