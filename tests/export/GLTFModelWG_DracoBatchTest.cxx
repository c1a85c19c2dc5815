/*
 * Checks that Draco compression gives identical files whatever the number of threads. ManySets
 * builds one model with many strips of different sizes, and WrittenBytes writes it under a given
 * TBB thread limit and returns the contents of the files produced. The test takes the run with one
 * thread as the reference and compares the run with many threads against it, for both .glb and
 * .gltf.
 */
#include "ExportTestSupport.hxx"
#include "TestFile.hxx"

#include <ModelData_Assembly.hxx>

#include <tbb/global_control.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using namespace orbel;
using namespace orbel::test;

namespace {

// A wavy strip of the given number of quads, with normals, colours and
// texture coordinates that differ from strip to strip.
ModelData_IndexedTriangleSet Strip(int quads, double shift)
{
    std::vector<ModelData_Point> points;
    std::vector<internal::ModelData_BaseVector<float>> normals;
    std::vector<ModelData_Color> colors;
    std::vector<ModelData_Point2d> uvs;
    for (int i = 0; i <= quads; ++i) {
        for (const double y : {0.0, 100.0}) {
            const double x = 10.0 * i + shift;
            points.emplace_back(x, y + shift, 5.0 * std::sin(0.3 * i + shift));
            normals.emplace_back(0.0f, static_cast<float>(std::sin(0.1 * i)), 1.0f);
            colors.emplace_back(static_cast<float>(i % 3) / 2.0f, 0.5f, y > 0 ? 1.0f : 0.0f, 1.0f);
            // The division needs quads to be at least 1.
            uvs.emplace_back(static_cast<double>(i) / quads, y / 100.0);
        }
    }
    std::vector<int> indices;
    for (int i = 0; i < quads; ++i) {
        // Points come in pairs, y = 0 at even and y = 100 at odd indices. Quad 1 has a = 2 and
        // gives the triangles 2, 4, 3 and 3, 4, 5, both with the same winding.
        const int a = 2 * i;
        indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    const int n = static_cast<int>(points.size());
    const int m = static_cast<int>(indices.size());
    ModelData_IndexedTriangleSet strip;
    strip.AddCoordinates(points.data(), n, indices.data(), m);
    // Normals, colours and texture coordinates reuse the indices of the points, so the four
    // vectors must stay equally long and in the same order.
    strip.AddNormals(normals.data(), n, indices.data(), m);
    strip.AddColors(colors.data(), n, indices.data(), m);
    strip.AddUVCoordinates(uvs.data(), n, indices.data(), m);
    return strip;
}

// Parts of several sets each, polylines and a set Draco cannot encode among
// them, one part placed twice.
ModelData_Model ManySets()
{
    const ModelData_Point corners[] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    ModelData_IndexedTriangleSet degenerate;
    degenerate.AddCoordinates(corners, 3);
    const auto lines = MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(10, 0, 0)}});

    ModelData_Assembly root("root");
    for (int p = 0; p < 6; ++p) {
        std::vector<ModelData_PolyVertexSet> shapes;
        for (int s = 0; s < 5; ++s) {
            // The sizes run from 20 to 223 quads and no two are equal, so a result stored under
            // the wrong set would change the bytes.
            shapes.push_back(Strip(20 + 37 * s + 11 * p, 3.0 * p + s));
        }
        // The odd set goes in at position 2, between strips, so that sets to encode lie on both
        // sides of it: polylines in odd parts, the triangle with three equal corners in even ones.
        shapes.insert(shapes.begin() + 2, p % 2 ? ModelData_PolyVertexSet(lines) : degenerate);
        const auto part = TestPolyPart(Base_UTF16String(("part" + std::to_string(p)).c_str()), shapes);
        root.AddInstance(part, ModelData_Transformation(), "first");
        if (p == 3) {
            root.AddInstance(part, ModelData_Transformation(), "again");
        }
    }
    return MakeModel({root});
}

std::vector<std::string> WrittenBytes(const ModelData_Model& model, size_t threads, const std::string& target)
{
    // The limit holds while this object lives, so it must be declared before the write and ends
    // with the function.
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
    TestTempDir folder;
    EXPECT_TRUE(Write(model, folder.File(target), true));
    std::vector<std::string> files;
    for (const auto& name : folder.Files()) {
        files.push_back(TestFile::Read(folder.File(name)));
    }
    return files;
}

TEST(GLTFModelWG_DracoBatchTest, ConcurrentEncodingWritesTheSameBytesAsOneThread)
{
    const auto model = ManySets();
    // hardware_concurrency may return 0, and 4 keeps the second run parallel in that case too.
    const size_t threads = std::max(4u, std::thread::hardware_concurrency());
    for (const std::string target : {"many.glb", "many.gltf"}) {
        const auto one = WrittenBytes(model, 1, target);
        // Two failed writes would both give an empty list and compare equal.
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(WrittenBytes(model, threads, target), one) << target;
    }
}

}
