/*
 * Checks the listing of a temporary folder and its removal, including with a locked subfolder
 * inside.
 */
#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

TEST(TestTempDirTest, FolderIsRemovedWithEverythingInIt)
{
    // Declared outside the scope, so the path can still be looked up after the folder object is
    // gone.
    std::filesystem::path path;
    {
        const TestTempDir folder;
        path = folder.Path();
        folder.Write("sub/file", "x");
        EXPECT_TRUE(std::filesystem::is_regular_file(path / "sub/file"));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TestTempDirTest, FilesAreNamedSorted)
{
    const TestTempDir folder;
    folder.Write("b", "");
    folder.Write("a/c", "");
    // The subfolder a is listed, the file c inside it is not.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(folder.File("b"), (folder.Path() / "b").string());
}

TEST(TestTempDirTest, ReadOnlyFolderTakesNoFiles)
{
    // The superuser could create the file, and the check below would fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    std::filesystem::path path;
    {
        const TestTempDir folder;
        path = folder.Path();
        const std::filesystem::path locked = folder.ReadOnlyFolder("locked");
        EXPECT_TRUE(std::filesystem::is_directory(locked));
        EXPECT_FALSE(std::ofstream(locked / "file"));
    }
    // The locked subfolder must not keep its parent from being removed.
    EXPECT_FALSE(std::filesystem::exists(path));
}
