#ifndef ORBEL_TESTS_TESTFILE_HXX
#define ORBEL_TESTS_TESTFILE_HXX

#include <filesystem>
#include <string>

// Whole files as bytes; a file that cannot be read or written is a
// std::runtime_error, so a test never goes on with half its input.
class TestFile
{
public:
    static std::string Read(const std::filesystem::path& path);
    static void Write(const std::filesystem::path& path, const std::string& bytes);

    // Whether the file begins as a GLB container does.
    static bool IsGlb(const std::filesystem::path& path);

    // The JSON text of a .gltf file, or the JSON chunk of a .glb file.
    static std::string JsonText(const std::filesystem::path& path);
};

#endif
