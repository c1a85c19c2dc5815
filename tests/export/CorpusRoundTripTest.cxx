// Every corpus file is read, written as .glb and .gltf with and without Draco,
// validated, and read back with the same triangles.
#include "ExportTestSupport.hxx"
#include "TestCorpus.hxx"
#include "TriangleCollector.hxx"

#include <GLTF_Reader.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace orbel;
using namespace orbel::test;

namespace {

// The corpus files relative to its folder; one empty name when there is no
// corpus, so that the suite reports a skip.
std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    for (const auto& file : TestCorpus::Files()) {
        files.push_back(std::filesystem::relative(file, TestCorpus::Folder()).string());
    }
    if (files.empty()) {
        files.push_back("");
    }
    return files;
}

// Images that a file names by a relative path are written as that path (the
// reader keeps uris as written), so they travel beside the written files.
void CopyImages(const std::filesystem::path& sourceFolder, const TestTempDir& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder)) {
        const auto extension = entry.path().extension();
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
            std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
        }
    }
}

class GLTF_WriterCorpusTest : public testing::TestWithParam<std::string>
{ };

TEST_P(GLTF_WriterCorpusTest, WrittenFilesAreValidAndReadBackTheSame)
{
    if (GetParam().empty()) {
        GTEST_SKIP() << "no glTF corpus at " << TestCorpus::Folder();
    }
    const std::string source = (TestCorpus::Folder() / GetParam()).string();
    GLTF_Reader reader;
    ModelData_Model model;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(source.c_str())));
    ASSERT_TRUE(reader.Transfer(model));
    const std::vector<Triangle> original = ReadTriangles(source);
    ASSERT_FALSE(original.empty());

    TestTempDir folder;
    CopyImages(std::filesystem::path(source).parent_path(), folder);
    std::vector<std::string> written;
    for (const bool draco : {false, true}) {
        for (const char* extension : {".glb", ".gltf"}) {
            const std::string target = folder.File(std::string(draco ? "draco" : "plain") + extension);
            ASSERT_TRUE(Write(model, target, draco)) << target;
            written.push_back(target);
            ExpectSameTriangles(original, ReadTriangles(target), target);
        }
    }
    ORBEL_EXPECT_VALID_GLTF(written);
}

INSTANTIATE_TEST_SUITE_P(Cases, GLTF_WriterCorpusTest, testing::ValuesIn(CorpusFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.empty() ? "absent" : info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}
