#ifndef ORBEL_TESTS_TESTTEMPDIR_HXX
#define ORBEL_TESTS_TESTTEMPDIR_HXX

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system temporary folder, removed with everything in it.
class TestTempDir
{
public:
    TestTempDir();
    ~TestTempDir();
    TestTempDir(const TestTempDir&) = delete;
    TestTempDir& operator=(const TestTempDir&) = delete;

    const std::filesystem::path& Path() const { return myPath; }

    // The path of a file in the folder, as text.
    std::string File(const std::string& name) const;

    // Writes the bytes to a file in the folder (parent folders made) and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

    // Makes an empty folder in the folder in which nothing can be created (but by
    // the superuser) and returns its path.
    std::filesystem::path ReadOnlyFolder(const std::string& name) const;

    // The names of the files in the folder, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path myPath;
};

#endif
