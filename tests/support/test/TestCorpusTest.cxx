#include "TestCorpus.hxx"
#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

const char* const Variable = "ORBEL_GLTF_CORPUS";

// Sets (or, without a value, unsets) the corpus variable for as long as it lives.
class CorpusVariable
{
public:
    explicit CorpusVariable(const std::optional<std::string>& value)
    {
        if (const char* previous = std::getenv(Variable)) {
            myPrevious = previous;
        }
        Set(value);
    }
    ~CorpusVariable() { Set(myPrevious); }
    CorpusVariable(const CorpusVariable&) = delete;
    CorpusVariable& operator=(const CorpusVariable&) = delete;

private:
    static void Set(const std::optional<std::string>& value)
    {
        if (value) {
            setenv(Variable, value->c_str(), 1);
        } else {
            unsetenv(Variable);
        }
    }

    std::optional<std::string> myPrevious;
};

}

TEST(TestCorpusTest, EmptyVariableMeansTheConfiguredFolder)
{
    std::filesystem::path configured;
    {
        const CorpusVariable unset(std::nullopt);
        configured = TestCorpus::Folder();
    }
    const CorpusVariable empty("");
    EXPECT_EQ(TestCorpus::Folder(), configured);
    const CorpusVariable set("/elsewhere");
    EXPECT_EQ(TestCorpus::Folder(), "/elsewhere");
}

TEST(TestCorpusTest, FilesAreTheGltfAndGlbFilesBelowTheFolderSorted)
{
    const TestTempDir folder;
    for (const char* name : {"b.glb", "a/c.gltf", "a/c.bin", "d.png"}) {
        folder.Write(name, "x");
    }
    const CorpusVariable corpus(folder.Path().string());
    EXPECT_TRUE(TestCorpus::Available());
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_EQ(TestCorpus::Files(), (Paths{folder.Path() / "a/c.gltf", folder.Path() / "b.glb"}));
    EXPECT_EQ(TestCorpus::Files({".glb"}), Paths{folder.Path() / "b.glb"});
}

TEST(TestCorpusTest, AbsentFolderIsNotAvailableAndHasNoFiles)
{
    const TestTempDir folder;
    const CorpusVariable corpus((folder.Path() / "absent").string());
    EXPECT_FALSE(TestCorpus::Available());
    EXPECT_TRUE(TestCorpus::Files().empty());
}
