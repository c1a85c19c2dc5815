/*
 * Checks which folder is chosen as the corpus and which files are found there, steering TestCorpus
 * through its environment variable. The overrides put back the caller's own setting when each test
 * ends.
 */
#include "TestCorpus.hxx"
#include "TestEnvironmentVariable.hxx"
#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const char* const Variable = "ORBEL_GLTF_CORPUS";

}

TEST(TestCorpusTest, EmptyVariableMeansTheConfiguredFolder)
{
    std::filesystem::path configured;
    {
        // With the variable removed, Folder answers with the configured folder, which the empty
        // value must give as well.
        const TestEnvironmentVariable unset(Variable, std::nullopt);
        configured = TestCorpus::Folder();
    }
    const TestEnvironmentVariable empty(Variable, "");
    EXPECT_EQ(TestCorpus::Folder(), configured);
    // Stacked on the empty override; destruction runs in reverse, so the original value returns
    // last.
    const TestEnvironmentVariable set(Variable, "/elsewhere");
    EXPECT_EQ(TestCorpus::Folder(), "/elsewhere");
}

TEST(TestCorpusTest, FilesAreTheGltfAndGlbFilesBelowTheFolderSorted)
{
    const TestTempDir folder;
    for (const char* name : {"b.glb", "a/c.gltf", "a/c.bin", "d.png"}) {
        folder.Write(name, "x");
    }
    const TestEnvironmentVariable corpus(Variable, folder.Path().string());
    EXPECT_TRUE(TestCorpus::Available());
    using Paths = std::vector<std::filesystem::path>;
    // Whole paths are compared, not file names: a/c.gltf comes before b.glb although c sorts after
    // b.
    EXPECT_EQ(TestCorpus::Files(), (Paths{folder.Path() / "a/c.gltf", folder.Path() / "b.glb"}));
    EXPECT_EQ(TestCorpus::Files({".glb"}), Paths{folder.Path() / "b.glb"});
}

TEST(TestCorpusTest, AbsentFolderIsNotAvailableAndHasNoFiles)
{
    const TestTempDir folder;
    const TestEnvironmentVariable corpus(Variable, (folder.Path() / "absent").string());
    EXPECT_FALSE(TestCorpus::Available());
    EXPECT_TRUE(TestCorpus::Files().empty());
}
