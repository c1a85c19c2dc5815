#ifndef ORBEL_TESTS_TESTCORPUSFOLDER_HXX
#define ORBEL_TESTS_TESTCORPUSFOLDER_HXX

#include <cstdlib>
#include <filesystem>

// The folder of real glTF files: ORBEL_GLTF_CORPUS when set and not empty, else the
// one the build was configured with. Tests skip when it is not there.
inline std::filesystem::path TestCorpusFolder()
{
    const char* variable = std::getenv("ORBEL_GLTF_CORPUS");
    return variable && *variable ? std::filesystem::path(variable) : std::filesystem::path(ORBEL_CORPUS_DIR);
}

#endif
