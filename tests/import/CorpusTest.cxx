/*
 * Runs the importer over the sample files and reduces each result to a Loaded record: two flags, a
 * triangle count and a sorted list of corner positions. The tests compare these records with known
 * counts, ask for at least one triangle, or set a Draco file against its plain twin. The record
 * holds plain values, so two files can be compared after their models are gone.
 */
#include "ImportTestSupport.hxx"
#include "TestCorpus.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <tuple>

using namespace orbel;
using namespace ImportTest;

namespace {

struct Loaded
{
    bool read = false;
    bool transferred = false;
    size_t triangles = 0;
    std::vector<std::tuple<double, double, double>> corners;
};

Loaded Load(const std::filesystem::path& file)
{
    ReadResult result;
    Read(file.string(), result);
    Loaded loaded;
    loaded.read = result.read;
    loaded.transferred = result.transferred;
    loaded.triangles = TriangleCount(result.model);
    for (const auto& set : Sets(result.model)) {
        // Other kinds of set have no triangle corners to give and are passed over.
        if (!ModelData_IndexedTriangleSet::Cast(set).IsNull()) {
            for (const auto& p : Corners(set)) {
                loaded.corners.emplace_back(p.X(), p.Y(), p.Z());
            }
        }
    }
    // Sorting by x, then y, then z makes the list independent of the order in which sets and
    // triangles arrive.
    std::sort(loaded.corners.begin(), loaded.corners.end());
    return loaded;
}

}

TEST(GLTF_ReaderCorpusTest, TriangleCountsOfTheReadme)
{
    ORBEL_SKIP_WITHOUT_CORPUS();
    // Some models appear in several containers with the same count, such as the 12 triangles of
    // Box as text, binary and Draco: neither packing nor compression may add or drop a face.
    const std::pair<const char*, size_t> files[] = {
        {"valid/Box/glTF/Box.gltf", 12},
        {"valid/Box/glTF_Binary/Box.glb", 12},
        {"valid/Box/glTF_Binary/Box_Draco.glb", 12},
        {"valid/BoxMetaDraco/glTF/BoxMetaDraco.gltf", 12},
        {"valid/CesiumMilkTruck/glTF/CesiumMilkTruck.gltf", 3624},
        {"valid/Duck/glTF/Duck.gltf", 4212},
        {"valid/Duck/glTF_Binary/Duck.glb", 4212},
        {"valid/MultiUVTest/glTF/MultiUVTest.gltf", 12},
        {"valid/SimpleSparseAccessor/glTF/SimpleSparseAccessor.gltf", 12},
        {"valid/SphereWithCircleTexture/sphere_with_circle_texture.gltf", 1280},
        {"valid/TextureSettingsTest/glTF/TextureSettingsTest.gltf", 72},
        {"valid/Triangle/glTF/Triangle.gltf", 1},
        {"valid/Triangle/glTF/Triangle_identity_matrix.gltf", 1},
        {"valid/Triangle/glTF/Triangle_translation_only_matrix.gltf", 1},
        {"valid/UnlitTest/glTF/UnlitTest.gltf", 88},
        {"valid/VertexColorTest/glTF/VertexColorTest.gltf", 36},
    };
    for (const auto& [file, triangles] : files) {
        const Loaded loaded = Load(TestCorpus::Folder() / file);
        EXPECT_TRUE(loaded.read && loaded.transferred) << file;
        EXPECT_EQ(loaded.triangles, triangles) << file;
    }
}

TEST(GLTF_ReaderCorpusTest, EveryFileReads)
{
    ORBEL_SKIP_WITHOUT_CORPUS();
    for (const auto& file : TestCorpus::Files()) {
        const Loaded loaded = Load(file);
        EXPECT_TRUE(loaded.read && loaded.transferred) << file;
        // Catches a file that reads without an error but leaves an empty model.
        EXPECT_GT(loaded.triangles, 0u) << file;
    }
}

namespace {

// Draco reorders vertices, so every corner of one file is matched with the nearest corner of the other.
double FarthestUnmatchedCorner(const Loaded& from, const Loaded& to)
{
    double farthest = 0.0;
    for (const auto& [x, y, z] : from.corners) {
        // Stays infinite when the other file has no corners, so that the limit fails; without
        // corners in the first file the result is 0.
        double nearest = std::numeric_limits<double>::infinity();
        for (const auto& [u, v, w] : to.corners) {
            // The distance is the largest of the three coordinate differences, not the length of
            // the vector: offsets of 0.3, 0.1 and 0.2 give 0.3.
            nearest = std::min(nearest, std::max({std::abs(x - u), std::abs(y - v), std::abs(z - w)}));
        }
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

}

TEST(GLTF_ReaderCorpusTest, DracoAndPlainGiveTheSamePositions)
{
    ORBEL_SKIP_WITHOUT_CORPUS();
    const std::pair<const char*, const char*> pairs[] = {
        {"valid/Box/glTF_Binary/Box.glb", "valid/Box/glTF_Binary/Box_Draco.glb"},
        {"valid/Box/glTF_Binary/Box.glb", "draco/Box.glb"},
        {"valid/VertexColorTest/glTF/VertexColorTest.gltf", "draco/VertexColorTest.glb"},
    };
    for (const auto& [plain, draco] : pairs) {
        const Loaded a = Load(TestCorpus::Folder() / plain);
        const Loaded b = Load(TestCorpus::Folder() / draco);
        // Stops here on unequal counts, since nearest-corner matching ignores how often a corner
        // occurs and could still succeed.
        ASSERT_EQ(a.triangles, b.triangles) << draco;
        ASSERT_EQ(a.corners.size(), b.corners.size()) << draco;
        // Draco quantises positions; these models of about 1 m are kept within a millimetre.
        EXPECT_LT(FarthestUnmatchedCorner(a, b), 1.0) << draco;
        // The second direction is needed because a corner of the Draco file far from all plain
        // ones would go unnoticed in the first.
        EXPECT_LT(FarthestUnmatchedCorner(b, a), 1.0) << draco;
    }
}
