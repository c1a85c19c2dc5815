// Every corpus file is read, written as .glb and .gltf with and without Draco,
// validated, and read back with the same triangles.
#include "ExportTestSupport.hxx"

#include <GLTF_Reader.hxx>

#include <ModelData_IndexedTriangleSetImpl.hxx>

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

using Corner = std::array<double, 3>;
using Triangle = std::array<Corner, 3>;

std::filesystem::path CorpusDir()
{
    const char* fromEnvironment = std::getenv("ORBEL_GLTF_CORPUS");
    return fromEnvironment ? fromEnvironment : ORBEL_CORPUS_DIR;
}

std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(CorpusDir(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const auto extension = it->path().extension();
        if (extension == ".gltf" || extension == ".glb") {
            files.push_back(std::filesystem::relative(it->path(), CorpusDir()).string());
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        files.push_back("");
    }
    return files;
}

// The triangles of a model in world coordinates, each starting at its smallest
// corner with its winding kept, sorted.
class TriangleCollector : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        const auto shapes = part.PolyRepresentation(112).Get();
        for (size_t i = 0; i < shapes.Size(); ++i) {
            const auto* set = shapes.Element(i).Impl<internal::ModelData_IndexedTriangleSetImpl>();
            if (set) {
                Add(*set->X3DIFS());
            }
        }
    }
    bool VisitEnter(const ModelData_Instance& instance) override
    {
        placements.push_back(placements.back().Multiplied(instance.Transformation()));
        return true;
    }
    void VisitLeave(const ModelData_Instance&) override { placements.pop_back(); }

    std::vector<Triangle> Sorted()
    {
        std::sort(triangles.begin(), triangles.end());
        return triangles;
    }

private:
    void Add(const internal::X3DGeometry3D_IndexedFaceSet& faceSet)
    {
        const auto& indices = faceSet.CoordIndex();
        const auto& coordinates = faceSet.Coordinates()->Values();
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            Triangle triangle;
            for (size_t k = 0; k < 3; ++k) {
                const auto p = placements.back().Apply(coordinates.at(indices[t + k]));
                triangle[k] = {p.X(), p.Y(), p.Z()};
            }
            std::rotate(triangle.begin(), std::min_element(triangle.begin(), triangle.end()), triangle.end());
            triangles.push_back(triangle);
        }
    }

    std::vector<ModelData_Transformation> placements{ModelData_Transformation()};
    std::vector<Triangle> triangles;
};

std::vector<Triangle> Read(const std::string& path)
{
    GLTF_Reader reader;
    ModelData_Model model;
    if (!reader.ReadFile(Base_UTF16String(path.c_str())) || !reader.Transfer(model)) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    TriangleCollector collector;
    model.Accept(collector);
    return collector.Sorted();
}

double Size(const std::vector<Triangle>& triangles)
{
    Corner low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    Corner high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const auto& triangle : triangles) {
        for (const auto& corner : triangle) {
            for (size_t i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], corner[i]);
                high[i] = std::max(high[i], corner[i]);
            }
        }
    }
    return std::hypot(high[0] - low[0], high[1] - low[1], high[2] - low[2]);
}

void ExpectSameTriangles(const std::vector<Triangle>& expected, const std::vector<Triangle>& actual,
                         const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    const double tolerance = 1e-6 * Size(expected);
    for (size_t t = 0; t < expected.size(); ++t) {
        for (size_t k = 0; k < 3; ++k) {
            for (size_t i = 0; i < 3; ++i) {
                ASSERT_NEAR(actual[t][k][i], expected[t][k][i], tolerance) << what << ", triangle " << t;
            }
        }
    }
}

// Images that a file names by a relative path are written as that path (the
// reader keeps uris as written), so they travel beside the written files.
void CopyImages(const std::filesystem::path& sourceFolder, const TempFolder& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder)) {
        const auto extension = entry.path().extension();
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
            std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
        }
    }
}

class CorpusRoundTrip : public testing::TestWithParam<std::string>
{
};

TEST_P(CorpusRoundTrip, WrittenFilesAreValidAndReadBackTheSame)
{
    if (GetParam().empty()) {
        GTEST_SKIP() << "no glTF corpus at " << CorpusDir();
    }
    const std::string source = (CorpusDir() / GetParam()).string();
    GLTF_Reader reader;
    ModelData_Model model;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(source.c_str())));
    ASSERT_TRUE(reader.Transfer(model));
    const std::vector<Triangle> original = Read(source);
    ASSERT_FALSE(original.empty());

    TempFolder folder;
    CopyImages(std::filesystem::path(source).parent_path(), folder);
    std::vector<std::string> written;
    for (const bool draco : {false, true}) {
        for (const char* extension : {".glb", ".gltf"}) {
            const std::string target = folder.File(std::string(draco ? "draco" : "plain") + extension);
            ASSERT_TRUE(Write(model, target, draco)) << target;
            written.push_back(target);
            ExpectSameTriangles(original, Read(target), target);
        }
    }
    ORBEL_EXPECT_VALID_GLTF(written);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusRoundTrip, testing::ValuesIn(CorpusFiles()),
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
