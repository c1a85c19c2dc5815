#ifndef ORBEL_TESTS_TESTTEMPDIR_HXX
#define ORBEL_TESTS_TESTTEMPDIR_HXX

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A fresh folder under the system temporary folder, removed with everything in it.
class TestTempDir
{
public:
    TestTempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbel-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        myPath = pattern;
    }
    ~TestTempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(myPath, ignored);
    }
    TestTempDir(const TestTempDir&) = delete;
    TestTempDir& operator=(const TestTempDir&) = delete;

    const std::filesystem::path& Path() const { return myPath; }

    // The path of a file in the folder, as text.
    std::string File(const std::string& name) const { return (myPath / name).string(); }

    // Writes the bytes to a file in the folder (parent folders made) and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = myPath / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            throw std::runtime_error("cannot write " + path.string());
        }
        return path.string();
    }

private:
    std::filesystem::path myPath;
};

#endif
