/*
 * Checks how CreatePolyForBRep turns the BRep shapes of parts into triangle sets. A test builds a
 * part around an Open CASCADE solid, meshes it through Mesh, fetches the result with MeshedFaceSet
 * and lets Examine judge closedness, orientation and normals. Other tests cover filters,
 * remeshing, names, empty shapes and parts used more than once. One compares parallel meshing with
 * a single-threaded run, and the last checks the deflections behind the mesher parameters.
 */
#include "ModelAlgo_SceneGraphConverter.hxx"

#include "ModelData_Assembly.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_IndexedTriangleSetImpl.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_SceneGraphElementAnyFilter.hxx"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include <tbb/global_control.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

using namespace orbel;

namespace {

typedef opencascade::handle<internal::X3DGeometry3D_IndexedFaceSet> FaceSetHandle;

constexpr double theSizeX = 10.0;
constexpr double theSizeY = 20.0;
constexpr double theSizeZ = 30.0;
constexpr double theVolume = theSizeX * theSizeY * theSizeZ;

const ModelAlgo_BRepMesherParameters theParameters(ModelAlgo_BRepMesherParameters::Medium, true);

TopoDS_Shape Box()
{
    return BRepPrimAPI_MakeBox(theSizeX, theSizeY, theSizeZ).Shape();
}

ModelData_Part BRepPart(const TopoDS_Shape& shape)
{
    ModelData_Part part(Base_UTF16String("box"));
    part.AddRepresentation(ModelData_BRepRepresentation(shape));
    return part;
}

// Wraps the root in a temporary model. The new representation is added to the part that the
// caller's handle refers to, so it can be examined after the model is gone, even through a const
// handle.
void Mesh(const ModelData_SceneGraphElement& root, bool remesh = false,
          const ModelAlgo_BRepMesherParameters& parameters = theParameters)
{
    ModelData_Model model;
    model.AddRoot(root);
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep(model, ModelData_SceneGraphElementAnyFilter(), remesh, parameters,
                                                     Base_UTF16String());
}

// Selects the polygonal representation by its mask and expects it to hold one shape, then reaches
// through to the face set that carries the raw points, normals and indices.
FaceSetHandle MeshedFaceSet(const ModelData_Part& part)
{
    const ModelData_PolyShapeList shapes = part.PolyRepresentation(ModelData_PolygonalMask).Get();
    EXPECT_EQ(shapes.Size(), 1u);
    return shapes.Element(0).Impl<internal::ModelData_IndexedTriangleSetImpl>()->X3DIFS();
}

struct Vec
{
    double X, Y, Z;
};

Vec Minus(const ModelData_Point& a, const ModelData_Point& b)
{
    return {a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z()};
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double Dot(const Vec& a, const Vec& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// Faces carry their own nodes, so shared edges are matched by position.
typedef std::tuple<long long, long long, long long> PointKey;

// Rounds to a millionth of a unit, so 10.0 becomes 10000000. Nodes that neighbouring faces compute
// with tiny differences then get the same key.
PointKey KeyOf(const ModelData_Point& p)
{
    const double resolution = 1e6;
    return PointKey(std::llround(p.X() * resolution), std::llround(p.Y() * resolution),
                    std::llround(p.Z() * resolution));
}

// What the tests check of a triangle mesh of a closed solid.
struct MeshFacts
{
    // Stays true when each directed edge occurs once and its reverse occurs once. A hole leaves an
    // edge without its reverse, and a triangle turned the wrong way repeats a direction.
    bool EveryEdgeOnceEachWay = true;
    // Positive when the triangles wind outward, negative when the mesh is inside out.
    double SignedVolume = 0.0;
    bool NormalsAgreeWithWinding = true;
};

// Walks the index list three at a time and gathers the facts in one pass; the edges can be judged
// only afterwards, once their counts are complete. Without normals, NormalsAgreeWithWinding keeps
// its initial true, so a caller must check for their presence separately.
MeshFacts Examine(const internal::X3DGeometry3D_IndexedFaceSet& faceSet)
{
    MeshFacts facts;
    const auto& points = faceSet.Coordinates()->Values();
    const auto& index = faceSet.CoordIndex();
    std::map<std::pair<PointKey, PointKey>, int> directedEdges;
    for (size_t t = 0; t + 2 < index.size(); t += 3) {
        const ModelData_Point& a = points[index[t]];
        const ModelData_Point& b = points[index[t + 1]];
        const ModelData_Point& c = points[index[t + 2]];
        // Adds the signed volume of the tetrahedron between the origin and the triangle. The
        // corners (1,0,0), (0,1,0), (0,0,1) give 1/6. Over a closed mesh the parts outside the
        // solid cancel, so the position of the origin does not matter.
        facts.SignedVolume += Dot({a.X(), a.Y(), a.Z()}, Cross({b.X(), b.Y(), b.Z()}, {c.X(), c.Y(), c.Z()})) / 6.0;
        ++directedEdges[{KeyOf(a), KeyOf(b)}];
        ++directedEdges[{KeyOf(b), KeyOf(c)}];
        ++directedEdges[{KeyOf(c), KeyOf(a)}];
        // Left unnormalized because only the sign of its product with the node normals is used.
        const Vec faceNormal = Cross(Minus(b, a), Minus(c, a));
        for (size_t corner = 0; corner < 3 && !faceSet.Normals().IsNull(); ++corner) {
            const auto& n = faceSet.Normals()->Values()[index[t + corner]];
            if (Dot(faceNormal, {n.X(), n.Y(), n.Z()}) <= 0.0) {
                facts.NormalsAgreeWithWinding = false;
            }
        }
    }
    for (const auto& [edge, count] : directedEdges) {
        const auto reverse = directedEdges.find({edge.second, edge.first});
        // For a box edge shared by two triangles, one runs from A to B and the other from B to A,
        // so both counts are 1. A count of 2 means two triangles run the same way along it.
        if (count != 1 || reverse == directedEdges.end() || reverse->second != 1) {
            facts.EveryEdgeOnceEachWay = false;
        }
    }
    return facts;
}

TEST(ModelAlgo_SceneGraphConverterTest, MeshesABoxIntoAClosedOutwardTriangleSet)
{
    const ModelData_Part part = BRepPart(Box());
    Mesh(part);

    // The original BRep representation stays and the mesh comes as the second.
    ASSERT_EQ(part.NumberOfRepresentations(), 2u);
    const FaceSetHandle faceSet = MeshedFaceSet(part);
    ASSERT_FALSE(faceSet->Normals().IsNull());
    EXPECT_TRUE(faceSet->IsFlattened());
    // The least a box can have: 6 faces of 2 triangles with 3 indices each, 36 in all.
    EXPECT_GE(faceSet->CoordIndex().size(), 6u * 2u * 3u);

    const MeshFacts facts = Examine(*faceSet);
    EXPECT_TRUE(facts.EveryEdgeOnceEachWay);
    EXPECT_NEAR(facts.SignedVolume, theVolume, 1e-6 * theVolume);
    EXPECT_TRUE(facts.NormalsAgreeWithWinding);

    const ModelData_Point centre(theSizeX / 2, theSizeY / 2, theSizeZ / 2);
    const auto& points = faceSet->Coordinates()->Values();
    // Normals are looked up by point index, one per node. In a convex box an outward normal points
    // away from the centre at each node, which ties the direction to the solid and not just to the
    // winding.
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& n = faceSet->Normals()->Values()[i];
        EXPECT_GT(Dot(Minus(points[i], centre), {n.X(), n.Y(), n.Z()}), 0.0);
    }
}

TEST(ModelAlgo_SceneGraphConverterTest, TurnsOverAReversedShape)
{
    const ModelData_Part part = BRepPart(Box().Reversed());
    Mesh(part);

    const MeshFacts facts = Examine(*MeshedFaceSet(part));
    EXPECT_TRUE(facts.EveryEdgeOnceEachWay);
    // Reversing the shape turns the winding over, so the volume of 6000 comes out negative. The
    // normals must turn with it, or they would disagree with the winding.
    EXPECT_NEAR(facts.SignedVolume, -theVolume, 1e-6 * theVolume);
    EXPECT_TRUE(facts.NormalsAgreeWithWinding);
}

TEST(ModelAlgo_SceneGraphConverterTest, PlacesNodesByTheShapeLocation)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(100.0, 0.0, 0.0));
    const ModelData_Part part = BRepPart(Box().Moved(TopLoc_Location(shift)));
    Mesh(part);

    const FaceSetHandle faceSet = MeshedFaceSet(part);
    // The box spans 0 to 10 in X before the move, so its nodes must lie between 100 and 110; a
    // location left out would put them below 100.
    for (const ModelData_Point& p : faceSet->Coordinates()->Values()) {
        EXPECT_GE(p.X(), 100.0 - 1e-9);
        EXPECT_LE(p.X(), 100.0 + theSizeX + 1e-9);
    }
    EXPECT_NEAR(Examine(*faceSet).SignedVolume, theVolume, 1e-6 * theVolume);
}

TEST(ModelAlgo_SceneGraphConverterTest, MeshesAPartUsedTwiceOnce)
{
    const ModelData_Part part = BRepPart(Box());
    ModelData_Assembly assembly(Base_UTF16String("pair"));
    assembly.AddInstance(part);
    assembly.AddInstance(part);
    Mesh(assembly);
    // Two instances refer to one part, so meshing per instance would leave three representations.
    EXPECT_EQ(part.NumberOfRepresentations(), 2u);
}

TEST(ModelAlgo_SceneGraphConverterTest, LeavesPartsWithPolyUnlessAskedToRemesh)
{
    ModelData_Part part = BRepPart(Box());
    // An empty polygonal representation is enough for the part to count as already meshed.
    part.AddRepresentation(ModelData_PolyRepresentation());
    Mesh(part);
    EXPECT_EQ(part.NumberOfRepresentations(), 2u);
    Mesh(part, true);
    // Remeshing adds a representation and leaves the existing ones, hence 3 and not 2.
    EXPECT_EQ(part.NumberOfRepresentations(), 3u);
}

TEST(ModelAlgo_SceneGraphConverterTest, NamesTheRepresentationAndHonoursTheFilter)
{
    class RejectParts : public ModelData_SceneGraphElementAnyFilter
    {
    public:
        using ModelData_SceneGraphElementAnyFilter::Accept;
        // Overrides the form for parts alone; the using declaration above keeps the inherited
        // forms for other elements visible.
        bool Accept(const ModelData_Part&) const override { return false; }
    };

    const ModelData_Part part = BRepPart(Box());
    ModelData_Model model;
    model.AddRoot(part);
    // The rejecting filter comes first, while the part has no mesh yet; after the second call the
    // part would be skipped anyway and the check would prove nothing.
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep(model, RejectParts(), false, theParameters,
                                                     Base_UTF16String("mesh"));
    EXPECT_EQ(part.NumberOfRepresentations(), 1u);

    ModelAlgo_SceneGraphConverter::CreatePolyForBRep(model, ModelData_SceneGraphElementAnyFilter(), false,
                                                     theParameters, Base_UTF16String("mesh"));
    EXPECT_TRUE(part.PolyRepresentation(ModelData_PolygonalMask).Name() == Base_UTF16String("mesh"));
}

TEST(ModelAlgo_SceneGraphConverterTest, GivesNoNormalsWhenNotAsked)
{
    const ModelData_Part part = BRepPart(Box());
    Mesh(part, false, ModelAlgo_BRepMesherParameters(ModelAlgo_BRepMesherParameters::Coarse, false));
    const FaceSetHandle faceSet = MeshedFaceSet(part);
    EXPECT_TRUE(faceSet->Normals().IsNull());
    // The triangles must still close without normals; NormalsAgreeWithWinding is not checked
    // because it means nothing here.
    EXPECT_TRUE(Examine(*faceSet).EveryEdgeOnceEachWay);
}

TEST(ModelAlgo_SceneGraphConverterTest, AddsNothingForAnEmptyShape)
{
    // A default-constructed TopoDS_Shape is null. The part still counts its BRep representation,
    // so the expected number is 1.
    const ModelData_Part part = BRepPart(TopoDS_Shape());
    Mesh(part);
    EXPECT_EQ(part.NumberOfRepresentations(), 1u);
}

// Distinct solids of different kinds and sizes, and one shape that two parts
// share, meshed fresh for every call.
ModelData_Assembly Solids()
{
    ModelData_Assembly assembly(Base_UTF16String("solids"));
    for (int i = 0; i < 12; ++i) {
        const double size = 5.0 + i;
        // The kinds take turns while the size grows: a sphere of radius 5, a cylinder of radius 6
        // and height 12, a box of 7 by 14 by 21, then a sphere of radius 8, and so on.
        const TopoDS_Shape shape = i % 3 == 0 ? BRepPrimAPI_MakeSphere(size).Shape()
            : i % 3 == 1                      ? BRepPrimAPI_MakeCylinder(size, 2 * size).Shape()
                                              : BRepPrimAPI_MakeBox(size, 2 * size, 3 * size).Shape();
        assembly.AddInstance(BRepPart(shape), ModelData_Transformation(), "solid");
    }
    return assembly;
}

// The points, normals and indices of every part's meshed set, in part order.
std::vector<std::tuple<std::vector<ModelData_Point>, std::vector<float>, std::vector<int32_t>>>
MeshedSets(const ModelData_Assembly& assembly)
{
    std::vector<std::tuple<std::vector<ModelData_Point>, std::vector<float>, std::vector<int32_t>>> sets;
    for (size_t i = 0; i < assembly.NumberOfInstances(); ++i) {
        const FaceSetHandle faceSet = MeshedFaceSet(ModelData_Part::Cast(assembly.Instance(i).Reference()));
        std::vector<float> normals;
        // Normals are flattened into plain floats so that whole sets can be compared with ==. They
        // must be present, since the handle is used without a check.
        for (const auto& normal : faceSet->Normals()->Values()) {
            normals.insert(normals.end(), {normal.X(), normal.Y(), normal.Z()});
        }
        sets.emplace_back(faceSet->Coordinates()->Values(), normals, faceSet->CoordIndex());
    }
    return sets;
}

TEST(ModelAlgo_SceneGraphConverterTest, ConcurrentMeshingGivesTheTrianglesOfOneThread)
{
    const auto meshedWith = [](size_t threads, bool shareOneShape) {
        // The limit holds for as long as this object lives, so it has to be created before Mesh
        // and stay in scope until meshing is done.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        // Builds new shapes for each run. Open CASCADE keeps a triangulation inside the shape, so
        // a reused one could carry the first result into the second run.
        ModelData_Assembly assembly = Solids();
        if (shareOneShape) {
            // Two separate parts hold the same underlying shape, so the converter cannot tell them
            // apart from unrelated work by looking at the parts alone.
            const TopoDS_Shape shared = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
            assembly.AddInstance(BRepPart(shared), ModelData_Transformation(), "shared");
            assembly.AddInstance(BRepPart(shared), ModelData_Transformation(), "shared");
        }
        Mesh(assembly);
        return MeshedSets(assembly);
    };
    // Asks for at least four threads, also on smaller machines and when hardware_concurrency
    // returns 0 because the number is unknown.
    const size_t threads = std::max(4u, std::thread::hardware_concurrency());
    for (const bool shareOneShape : {false, true}) {
        const auto one = meshedWith(1, shareOneShape);
        ASSERT_EQ(one.size(), shareOneShape ? 14u : 12u);
        // The comparison is exact, with no tolerance: points, normals and indices must agree in
        // value and order whatever the number of threads.
        EXPECT_TRUE(meshedWith(threads, shareOneShape) == one) << shareOneShape;
    }
}

TEST(ModelAlgo_BRepMesherParametersTest, GranularityGivesTheDeflections)
{
    typedef ModelAlgo_BRepMesherParameters P;
    const struct
    {
        P::Granularity Granularity;
        double Linear;
        double Angular;
    } cases[] = {
        {P::VeryCoarse, 0.05, 0.8}, {P::Coarse, 0.02, 0.6},    {P::Medium, 0.01, 0.5},
        {P::Fine, 0.005, 0.35},     {P::VeryFine, 0.002, 0.2},
    };
    // Both deflections shrink from one granularity to the next finer one, for instance from 0.01
    // and 0.5 for Medium to 0.005 and 0.35 for Fine.
    for (const auto& c : cases) {
        const P parameters(c.Granularity, true);
        EXPECT_DOUBLE_EQ(parameters.LinearDeflection(), c.Linear);
        EXPECT_DOUBLE_EQ(parameters.AngularDeflection(), c.Angular);
        EXPECT_TRUE(parameters.ComputeNormals());
    }
    // The cast makes a value that matches none of the granularities above, which the constructor
    // has to refuse.
    EXPECT_THROW(P(static_cast<P::Granularity>(5), true), std::invalid_argument);
}

}
