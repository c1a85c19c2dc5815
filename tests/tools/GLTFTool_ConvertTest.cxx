/*
 * Runs the tool's convert command in temporary folders and judges it by exit code, printed text
 * and the files it leaves. ConvertFolders keeps the scene and the working folder apart, so a path
 * inside the scene and a path on the command line start from different places. The failure cases
 * take a triangle scene and overwrite single members to break it at a chosen step.
 */
#include "../export/PngImage.hxx"
#include "TestGltfValidator.hxx"
#include "ToolRun.hxx"
#include "ToolScenes.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace orbel::test;

namespace {

// Looked for in .glb and .gltf output alike, to show that the image is embedded and not referred
// to by its path.
const char PngDataUri[] = "data:image/png;base64,";
const uint32_t TexturePixels = 4;

// models/scene.gltf showing the image models/`image` through `uri`, and an
// empty folder work/ from which the tool runs.
class ConvertFolders
{
public:
    // Both arguments must name the same file: `image` as it is on disk, `uri` percent-encoded as
    // the scene writes it.
    explicit ConvertFolders(const std::string& image = "my texture.png", const std::string& uri = "my%20texture.png")
    {
        myRoot.Write("models/" + image, MakePng(TexturePixels, 200, 30, 30));
        // The uri is relative to models/, where this scene lies, not to work/.
        myRoot.Write("models/scene.gltf", TriangleScene(2, 1, uri).Text());
        std::filesystem::create_directory(Work());
    }

    std::filesystem::path Work() const { return myRoot.Path() / "work"; }
    // Relative to Work(), so it holds only for a tool started there.
    static std::string Input() { return "../models/scene.gltf"; }

private:
    // Deletes both folders with the object, which therefore has to outlive the run and the checks
    // on its output.
    TestTempDir myRoot;
};

}

TEST(GLTFTool_ConvertTest, TexturesAreFoundFromAnotherFolder)
{
    const struct
    {
        // Nobody makes the out folder beforehand, so the tool has to create it.
        const char* output;
        const char* option;
        const char* image;
        // A literal percent sign is written as %25, so maps/100%25.png stands for the file
        // maps/100%.png.
        const char* uri;
    } cases[] = {
        {"out/scene.glb", "--no-draco", "my texture.png", "my%20texture.png"},
        {"out/scene.glb", "--y-up", "maps/100%.png", "maps/100%25.png"},
        {"out/scene.gltf", "--no-draco", "plain.png", "plain.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output + std::string(" ") + c.uri);
        const ConvertFolders folders(c.image, c.uri);
        const ToolRun run = RunTool({"convert", ConvertFolders::Input(), c.output, c.option}, folders.Work());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string output = (folders.Work() / c.output).string();
        const std::string written = TestFile::Read(output);
        EXPECT_NE(written.find(PngDataUri), std::string::npos);
        ORBEL_EXPECT_VALID_GLTF({output});
    }
}

TEST(GLTFTool_ConvertTest, OutputMustBeGlbOrGltf)
{
    const struct
    {
        // Only the last extension counts, which refuses out.glb.txt, and its case does not matter,
        // which accepts OUT.GLB.
        const char* output;
        // An unsuitable output name gives 2, while a conversion step that fails gives 1.
        int exitCode;
    } cases[] = {
        {"out.txt", 2},
        {"out", 2},
        {"out.glb.txt", 2},
        {"OUT.GLB", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const ConvertFolders folders;
        const ToolRun run = RunTool({"convert", ConvertFolders::Input(), c.output}, folders.Work());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // A refused name must not leave a file behind either.
        EXPECT_EQ(std::filesystem::exists(folders.Work() / c.output), c.exitCode == 0);
    }
}

TEST(GLTFTool_ConvertTest, AFailingStepExitsWithOneAndIsNamed)
{
    TestGltfJson cycle = TriangleScene(1, 1, "");
    // Node 0 has node 1 as its child and node 1 has node 0, which closes the cycle.
    cycle.nodes = R"([{"mesh":0,"children":[1]},{"children":[0]}])";
    TestGltfJson refused = TriangleScene(1, 1, "");
    refused.extensionsUsed = R"(["EXT_meshopt_compression"])";
    // glTF wants every required extension listed as used too, so the refusal is about support and
    // not about a missing entry.
    refused.extensionsRequired = refused.extensionsUsed;
    TestGltfJson missingNormals = TriangleScene(1, 1, "");
    // Reading the document still succeeds here; the bad reference to the normals shows only when
    // the geometry is read.
    missingNormals.meshes = R"([{"primitives":[{"attributes":{"POSITION":0,"NORMAL":9}}]}])";
    const struct
    {
        const char* name;
        std::string file;
        // Searched for anywhere in the error text, so a case may give just the start of a message.
        const char* step;
    } cases[] = {
        {"not glTF", "not a glTF document", "reading scene.gltf failed"},
        {"refused with a reason", refused.Text(),
         "reading scene.gltf failed: Required extension EXT_meshopt_compression is not supported"},
        {"node cycle", cycle.Text(), "reading scene.gltf failed: Node 0 is its own descendant"},
        {"geometry that throws", missingNormals.Text(), "reading the geometry of scene.gltf failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestTempDir folder;
        folder.Write("scene.gltf", c.file);
        const ToolRun run = RunTool({"convert", "scene.gltf", "out.glb"}, folder.Path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.step), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.glb"));
    }
}

TEST(GLTFTool_ConvertTest, ProgressShowsOnATerminalOnly)
{
    const ConvertFolders folders;
    const ToolRun piped = RunTool({"convert", ConvertFolders::Input(), "piped.glb"}, folders.Work());
    EXPECT_EQ(piped.exitCode, 0);
    // Away from a terminal a successful run must print nothing at all to its error output.
    EXPECT_EQ(piped.err, "");
    const ToolRun shown = RunToolOnTerminal({"convert", ConvertFolders::Input(), "shown.glb"}, folders.Work());
    EXPECT_EQ(shown.exitCode, 0);
    for (const char* step : {"reading", "transferring", "geometry", "writing 100%"}) {
        // What the terminal showed is collected in `out`, so progress is looked for there and not
        // in `err`.
        EXPECT_NE(shown.out.find(step), std::string::npos) << step << " in " << shown.out;
    }
}

TEST(GLTFTool_ConvertTest, ProgressMovesWithEachPartAndEachSetOfAPart)
{
    const struct
    {
        const char* name;
        // Four parts of one set move the geometry step by a quarter each: 25%, 50%, 75%.
        int parts;
        // One part of three sets moves the writing step by thirds, rounded to 33% and 67%.
        int sets;
        std::vector<std::string> shown;
    } cases[] = {
        {"parts of one set", 4, 1, {"geometry  25%", "geometry  50%", "geometry  75%"}},
        {"one part of sets", 1, 3, {"writing  33%", "writing  67%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestTempDir folder;
        folder.Write("scene.gltf", TriangleScene(c.parts, c.sets, "").Text());
        const ToolRun run = RunToolOnTerminal({"convert", "scene.gltf", "out.glb", "--no-draco"}, folder.Path());
        EXPECT_EQ(run.exitCode, 0) << run.out;
        for (const std::string& step : c.shown) {
            EXPECT_NE(run.out.find(step), std::string::npos) << step << " in " << run.out;
        }
    }
}
