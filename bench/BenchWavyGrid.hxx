#ifndef ORBEL_BENCH_BENCHWAVYGRID_HXX
#define ORBEL_BENCH_BENCHWAVYGRID_HXX

// Header only and free of the project's libraries, like ProcessStatus.hxx.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// The benchmarks' mesh: a grid over the unit square of about the given number of
// triangles, its height a wave so that no two rows are alike, every normal up.
struct BenchWavyGrid
{
    explicit BenchWavyGrid(size_t triangles)
    {
        const auto n = static_cast<uint32_t>(std::ceil(std::sqrt(triangles / 2.0)));
        positions.reserve(size_t(n + 1) * (n + 1) * 3);
        normals.reserve(positions.capacity());
        for (uint32_t y = 0; y <= n; ++y) {
            for (uint32_t x = 0; x <= n; ++x) {
                const float fx = float(x) / n;
                const float fy = float(y) / n;
                positions.insert(positions.end(), {fx, fy, 0.05f * std::sin(20 * fx) * std::cos(20 * fy)});
                normals.insert(normals.end(), {0, 0, 1});
            }
        }
        indices.reserve(size_t(n) * n * 6);
        for (uint32_t y = 0; y < n; ++y) {
            for (uint32_t x = 0; x < n; ++x) {
                const uint32_t i = y * (n + 1) + x;
                indices.insert(indices.end(), {i, i + 1, i + n + 1, i + 1, i + n + 2, i + n + 1});
            }
        }
    }

    // A CAD-like solid's faces, the way CAD writers store them: about the given
    // number of triangles in as many grids as faces, side by side along x.
    static std::vector<BenchWavyGrid> Faces(size_t triangles, size_t faces)
    {
        std::vector<BenchWavyGrid> grids(faces, BenchWavyGrid(triangles / faces));
        for (size_t face = 0; face < faces; ++face) {
            for (size_t v = 0; v < grids[face].positions.size(); v += 3) {
                grids[face].positions[v] += float(face);
            }
        }
        return grids;
    }

    size_t Triangles() const { return indices.size() / 3; }
    size_t Vertices() const { return positions.size() / 3; }

    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<uint32_t> indices;
};

#endif
