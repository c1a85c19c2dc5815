/*
 * Creates a uniquely named folder per object and deletes it with the object; the other methods
 * work on paths below it.
 */
#include "TestTempDir.hxx"

#include "TestFile.hxx"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

TestTempDir::TestTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orbel-test-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so the pattern is the real path only
    // after this call.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    myPath = pattern;
}

TestTempDir::~TestTempDir()
{
    // With an error code remove_all reports a failure without throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(myPath, ignored);
}

std::string TestTempDir::File(const std::string& name) const
{
    return (myPath / name).string();
}

std::string TestTempDir::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = myPath / name;
    std::filesystem::create_directories(path.parent_path());
    TestFile::Write(path, bytes);
    return path.string();
}

std::filesystem::path TestTempDir::ReadOnlyFolder(const std::string& name) const
{
    const std::filesystem::path path = myPath / name;
    std::filesystem::create_directory(path);
    // Read and search rights stay, so the destructor can still list the empty folder and remove
    // it.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return path;
}

std::vector<std::string> TestTempDir::Files() const
{
    std::vector<std::string> names;
    // Does not descend: a subfolder is listed by its own name, its files are not.
    for (const auto& entry : std::filesystem::directory_iterator(myPath)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
