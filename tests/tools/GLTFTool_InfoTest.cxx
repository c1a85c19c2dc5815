/*
 * Runs the info command as a child process and checks its exit status, the JSON on standard output
 * and the messages on standard error. The scenes are glTF text made in memory, some of them broken
 * so that a chosen step fails. Each test writes its scene to a temporary folder that is also the
 * child's working directory, so the relative name scene.gltf resolves there and appears unchanged
 * in the messages.
 */
#include "ToolRun.hxx"
#include "ToolScenes.hxx"

#include <gtest/gtest.h>

#include <string>

using namespace orbel::test;

namespace {

const char OkTrue[] = "\"ok\":true";
const char OkFalse[] = "\"ok\":false";

// A JSON summary without its times, which differ from run to run.
std::string WithoutTimes(const std::string& json)
{
    // Cuts everything from the key on, so a field printed after the times would not be compared.
    // Without the key, find gives npos and the whole text is kept.
    return json.substr(0, json.find("\"timing_ms\""));
}

TestGltfJson NodeCycle()
{
    TestGltfJson json = TriangleScene(1, 1, "");
    // Nodes 0 and 1 are each other's child, so a walk down the tree never comes to an end.
    json.nodes = R"([{"mesh":0,"children":[1]},{"children":[0]}])";
    return json;
}

TestGltfJson RequiredExtension()
{
    TestGltfJson json = TriangleScene(1, 1, "");
    json.extensionsUsed = R"(["EXT_meshopt_compression"])";
    // A glTF reader may ignore an extension that is merely used; one that is required as well
    // obliges it to refuse the file if it lacks support.
    json.extensionsRequired = json.extensionsUsed;
    return json;
}

TestGltfJson MissingNormals()
{
    TestGltfJson json = TriangleScene(1, 1, "");
    // TriangleScene defines accessors 0 and 1 only, so NORMAL points at nothing. The case expects
    // this to show in the geometry step, not while reading.
    json.meshes = R"([{"primitives":[{"attributes":{"POSITION":0,"NORMAL":9}}]}])";
    return json;
}

}

TEST(GLTFTool_InfoTest, AFailingStepExitsWithOneAndIsNamed)
{
    const struct
    {
        const char* name;
        std::string file;
        int exitCode;
        const char* ok;
        const char* step;
    } cases[] = {
        {"readable scene", TriangleScene(2, 1, "").Text(), 0, OkTrue, ""},
        {"not glTF", "not a glTF document", 1, OkFalse, "scene.gltf: ReadFile failed"},
        {"refused with a reason", RequiredExtension().Text(), 1, OkFalse,
         "scene.gltf: ReadFile failed: Required extension EXT_meshopt_compression"},
        {"node cycle", NodeCycle().Text(), 1, OkFalse, "Transfer failed"},
        {"geometry that throws", MissingNormals().Text(), 1, OkFalse, "Geometry failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestTempDir folder;
        folder.Write("scene.gltf", c.file);
        const ToolRun run = RunTool({"info", "scene.gltf", "--json"}, folder.Path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.out.find(c.ok), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.step), std::string::npos) << run.err;
    }
}

TEST(GLTFTool_InfoTest, CountsDoNotDependOnTheNumberOfThreads)
{
    const TestTempDir folder;
    folder.Write("scene.gltf", TriangleScene(24, 3, "").Text());
    const ToolRun parallel = RunTool({"info", "scene.gltf", "--json"}, folder.Path());
    auto oneCore = ToolCommand({"info", "scene.gltf", "--json"});
    // Pins the same command to one processor core, as the counterpart of the unrestricted run.
    oneCore.insert(oneCore.begin(), {"taskset", "-c", "0"});
    const ToolRun serial = RunCommand(oneCore, folder.Path());
    ASSERT_EQ(parallel.exitCode, 0) << parallel.err;
    ASSERT_EQ(serial.exitCode, 0) << serial.err;
    // 24 nodes show one mesh of 3 primitives, and sets are counted per part: 24 * 3 = 72.
    EXPECT_NE(parallel.out.find("\"parts\":24,\"triangle_sets\":72"), std::string::npos) << parallel.out;
    EXPECT_EQ(WithoutTimes(serial.out), WithoutTimes(parallel.out));
}
