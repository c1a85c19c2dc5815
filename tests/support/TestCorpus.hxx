#ifndef ORBEL_TESTS_TESTCORPUS_HXX
#define ORBEL_TESTS_TESTCORPUS_HXX

#include <filesystem>
#include <string>
#include <vector>

// The folder of real glTF files and the one walk over it.
class TestCorpus
{
public:
    // ORBEL_GLTF_CORPUS when set and not empty, else the folder the build was configured with.
    static std::filesystem::path Folder();

    // Whether the folder is there; tests that need it skip when it is not.
    static bool Available();

    // Every file below the folder with one of the extensions, sorted; none when
    // the folder is not there.
    static std::vector<std::filesystem::path> Files(const std::vector<std::string>& extensions = {".gltf", ".glb"});
};

// Ends the test as skipped when there is no corpus.
#define ORBEL_SKIP_WITHOUT_CORPUS()                                                                                    \
    do {                                                                                                               \
        if (!TestCorpus::Available()) {                                                                                \
            GTEST_SKIP() << "no glTF corpus at " << TestCorpus::Folder();                                              \
        }                                                                                                              \
    } while (false)

#endif
