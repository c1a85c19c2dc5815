/*
 * Reduces models to plain lists of triangles, so that a written file can be compared with its
 * source however the writer arranged nodes, vertices and indices. TriangleCollector walks a model
 * and applies the placements on the way; Triangles and ReadTriangles run it on a model in memory
 * and on a file. ExpectSameTriangles brings both lists into a canonical order before it compares
 * corners, since neither the order of triangles nor their starting corner has to survive a round
 * trip.
 */
#ifndef ORBEL_TESTS_TRIANGLECOLLECTOR_HXX
#define ORBEL_TESTS_TRIANGLECOLLECTOR_HXX

#include <GLTF_Reader.hxx>

#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_Model.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orbel {
namespace test {

using Corner = std::array<double, 3>;
using Triangle = std::array<Corner, 3>;

// The triangles of a model in world coordinates, in walk order.
class TriangleCollector : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        const auto shapes = part.PolyRepresentation(ModelData_PolygonalMask).Get();
        for (size_t i = 0; i < shapes.Size(); ++i) {
            const auto* set = shapes.Element(i).Impl<internal::ModelData_IndexedTriangleSetImpl>();
            // Shapes of another kind, such as polylines, give null here and are skipped.
            if (set) {
                Add(*set->X3DIFS());
            }
        }
    }
    bool VisitEnter(const ModelData_Instance& instance) override
    {
        // The parent's placement stands on the left, so a point is moved by its own instance first
        // and by the outer ones after that. The pop in VisitLeave must match this push, or later
        // siblings would inherit the placement.
        placements.push_back(placements.back().Multiplied(instance.Transformation()));
        return true;
    }
    void VisitLeave(const ModelData_Instance&) override { placements.pop_back(); }

    const std::vector<Triangle>& Collected() const { return triangles; }

private:
    void Add(const internal::X3DGeometry3D_IndexedFaceSet& faceSet)
    {
        const auto& indices = faceSet.CoordIndex();
        const auto& coordinates = faceSet.Coordinates()->Values();
        // Reads the indices as plain triples without separators; one or two left over at the end
        // are ignored.
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            Triangle triangle;
            for (size_t k = 0; k < 3; ++k) {
                const auto p = placements.back().Apply(coordinates.at(indices[t + k]));
                triangle[k] = {p.X(), p.Y(), p.Z()};
            }
            triangles.push_back(triangle);
        }
    }

    // The untransformed entry at the bottom is never popped, so back() is valid for a part that is
    // itself a root.
    std::vector<ModelData_Transformation> placements{ModelData_Transformation()};
    std::vector<Triangle> triangles;
};

inline std::vector<Triangle> Triangles(const ModelData_Model& model)
{
    TriangleCollector collector;
    model.Accept(collector);
    return collector.Collected();
}

// The triangles of a file as our reader gives them.
inline std::vector<Triangle> ReadTriangles(const std::string& path)
{
    GLTF_Reader reader;
    ModelData_Model model;
    if (!reader.ReadFile(Base_UTF16String(path.c_str())) || !reader.Transfer(model)) {
        // Records the failure without ending the caller, which goes on with an empty list.
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return Triangles(model);
}

// The same triangles facing the other way.
inline std::vector<Triangle> Reversed(std::vector<Triangle> triangles)
{
    for (auto& triangle : triangles) {
        // Swapping two corners reverses the winding, while the first corner stays in place.
        std::swap(triangle[1], triangle[2]);
    }
    return triangles;
}

inline double Size(const std::vector<Triangle>& triangles)
{
    // The bounds start inverted, so the first corner sets both. The result is the diagonal of the
    // bounding box, about 1.73 for a unit cube; without triangles it is infinite.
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

// The triangles in an order that does not depend on the order they came in or on
// where each starts: corners on a grid of the given step, each triangle turned
// to start at its smallest corner with its winding kept, then sorted.
inline std::vector<Triangle> Canonical(std::vector<Triangle> triangles, double step)
{
    using Key = std::array<long long, 3>;
    auto key = [step](const Corner& corner) {
        // With a step of 0.5 the coordinate 1.2 becomes 2. The keys serve for ordering alone, and
        // the triangles keep their exact coordinates.
        return Key{std::llround(corner[0] / step), std::llround(corner[1] / step), std::llround(corner[2] / step)};
    };
    for (auto& triangle : triangles) {
        const auto first = std::min_element(triangle.begin(), triangle.end(),
                                            [&](const Corner& a, const Corner& b) { return key(a) < key(b); });
        // Rotating keeps the cyclic order: C, A, B becomes A, B, C. Sorting the corners would lose
        // the winding, and a reversed triangle would pass as equal.
        std::rotate(triangle.begin(), first, triangle.end());
    }
    std::sort(triangles.begin(), triangles.end(), [&](const Triangle& a, const Triangle& b) {
        return std::array<Key, 3>{key(a[0]), key(a[1]), key(a[2])} <
            std::array<Key, 3>{key(b[0]), key(b[1]), key(b[2])};
    });
    return triangles;
}

// The same triangles with the same winding, corners within 1e-6 of the model's size.
inline void ExpectSameTriangles(const std::vector<Triangle>& expectedTriangles,
                                const std::vector<Triangle>& actualTriangles, const std::string& what)
{
    // The loops below index both lists by the expected size, so a difference has to end the
    // function here.
    ASSERT_EQ(actualTriangles.size(), expectedTriangles.size()) << what;
    // A box of side 1000 has a diagonal of about 1732, which gives a tolerance of about 0.0017 and
    // a grid step of 0.017. Both lists must use the same step, or their orders could not be
    // matched.
    const double tolerance = 1e-6 * Size(expectedTriangles);
    const auto expected = Canonical(expectedTriangles, 10 * tolerance);
    const auto actual = Canonical(actualTriangles, 10 * tolerance);
    for (size_t t = 0; t < expected.size(); ++t) {
        for (size_t k = 0; k < 3; ++k) {
            for (size_t i = 0; i < 3; ++i) {
                ASSERT_NEAR(actual[t][k][i], expected[t][k][i], tolerance) << what << ", triangle " << t;
            }
        }
    }
}

}
}

#endif
