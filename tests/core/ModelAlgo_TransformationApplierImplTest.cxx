/*
 * Turns small scenes from Z up to Y up and checks that the result is a separate model while the
 * source stays as it was. The tests call ApplyOYAsAxisNormal, then walk from Roots() through the
 * instances down to parts, triangle sets and PMI, and compare with the source that Fixture still
 * holds. The expected map is (x, y, z) to (x, z, -y), written out in Turned and elsewhere given as
 * literal coordinates. Parts, assemblies and shapes compare by identity, so EXPECT_EQ and
 * EXPECT_NE on them tell a shared object from a copy.
 */
#include "ModelAlgo_TransformationApplierImpl.hxx"

#include "ModelData_Appearance.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_BRepRepresentationSelector.hxx"
#include "ModelData_Direction.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_IndexedTriangleSetImpl.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_PMITable.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_PolyRepresentationSelector.hxx"

#include "DeepChainModel.hxx"
#include "TestPolyPart.hxx"

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace orbel;

namespace {

typedef internal::ModelData_BaseVector<float> Normal;

constexpr double Pi = 3.14159265358979323846;
// Slack for rounding: the cosine of Pi / 2 is not exactly zero in double, so turned coordinates
// may miss their round values slightly.
constexpr double Tolerance = 1e-12;

const std::shared_ptr<ModelData_RepresentationSelector> thePolySelector =
    std::make_shared<ModelData_PolyRepresentationSelector>();

void ExpectPoint(const ModelData_Point& p, double x, double y, double z)
{
    EXPECT_NEAR(p.X(), x, Tolerance);
    EXPECT_NEAR(p.Y(), y, Tolerance);
    EXPECT_NEAR(p.Z(), z, Tolerance);
}

// One triangle with a corner on +Z and normals along +Z.
ModelData_IndexedTriangleSet UpTriangle()
{
    // The third corner lies on +Y to expose the sign of the turn: it must land on -Z, while the
    // first corner goes from +Z to +Y.
    const ModelData_Point points[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    const Normal normals[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    const int index[] = {0, 1, 2};
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points, 3, index, 3);
    set.AddNormals(normals, 3, index, 3);
    set.SetName(Base_UTF16String("triangle"));
    return set;
}

ModelData_PolyLineSet UpLine()
{
    // The origin is fixed by the turn and proves nothing; the end at height 5 is the point the PMI
    // test checks.
    const ModelData_Point points[] = {{0, 0, 0}, {0, 0, 5}};
    ModelData_PolyLineSet set;
    set.AddPolyLine(points, 2);
    return set;
}

ModelData_PolyVertexSet FirstShape(const ModelData_Part& part)
{
    // Needs a part with a polygonal representation that has at least one element. Element 0 is the
    // triangle set in parts built from UpTriangle alone.
    return part.PolyRepresentation(ModelData_PolygonalMask).Get().Element(0);
}

opencascade::handle<internal::X3DGeometry3D_IndexedFaceSet> FaceSetOf(const ModelData_PolyVertexSet& set)
{
    // Gives direct access to the stored coordinate and normal arrays. The result of Impl is used
    // without a check, so the set must really be an indexed triangle set.
    return set.Impl<internal::ModelData_IndexedTriangleSetImpl>()->X3DIFS();
}

// Combines rotation, translation and scale, so that a placement copied over unturned is noticed.
// It sends the origin to (1, 2, 3).
ModelData_Transformation Placement()
{
    ModelData_Transformation t;
    t.SetRotation(ModelData_Axis1Placement(ModelData_Point(), ModelData_Direction(0, 0, 1)), Pi / 2);
    t.SetTranslationPart(ModelData_Vector(1, 2, 3));
    t.SetScaleFactor(2.0);
    return t;
}

ModelData_Point Turned(const ModelData_Point& p)
{
    // A quarter turn about X, written by hand so that the expectation does not depend on the
    // applier. It is a pure rotation, without mirroring, so triangle winding keeps its sense.
    return ModelData_Point(p.X(), p.Z(), -p.Y());
}

// Root assembly with the same part placed twice, and a second part that
// shares the first one's triangle set.
struct Fixture
{
    ModelData_Model Model{Base_UTF16String("scene")};
    // Must stay declared before Shared and Sibling: members are initialised in declaration order,
    // and both parts are built from this one handle.
    ModelData_IndexedTriangleSet Triangle = UpTriangle();
    ModelData_Part Shared = TestPolyPart("shared", {Triangle});
    ModelData_Part Sibling = TestPolyPart("sibling", {Triangle});
    ModelData_Assembly Root{Base_UTF16String("root")};

    Fixture()
    {
        // Only Shared gets an appearance, properties and PMI; the test on carried data reads them
        // back through instance 0.
        ModelData_Appearance appearance;
        appearance.Set(ModelData_Color(1, 0, 0));
        Shared.SetAppearance(appearance);
        ModelData_PropertyTable properties;
        properties.Add(Base_UTF16String("mass"), 2.5);
        Shared.AddProperties(properties);
        ModelData_PMITable pmi(Base_UTF16String("notes"));
        pmi.AddGraphicalElement(UpLine());
        Shared.SetPMI(pmi);

        // The tests address instances by position: 0 has the full placement, 1 the identity, and 2
        // refers to Sibling.
        Root.AddInstance(Shared, Placement(), Base_UTF16String("first"));
        Root.AddInstance(Shared, ModelData_Transformation(), Base_UTF16String("second"));
        Root.AddInstance(Sibling);
        Model.AddRoot(Root);
    }
};

TEST(ModelAlgo_TransformationApplierImplTest, KeepsAPartUsedTwiceAsOnePart)
{
    Fixture f;
    const ModelData_Model turned = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(f.Model, thePolySelector);

    EXPECT_NE(turned, f.Model);
    EXPECT_TRUE(turned.Name() == Base_UTF16String("scene"));
    ASSERT_EQ(turned.Roots().size(), 1u);
    const ModelData_Assembly root = ModelData_Assembly::Cast(turned.Roots()[0]);
    // Fatal on a mismatch, because instances 0 to 2 are read next.
    ASSERT_EQ(root.NumberOfInstances(), 3u);
    EXPECT_NE(root, f.Root);

    const ModelData_Part first = ModelData_Part::Cast(root.Instance(0).Reference());
    const ModelData_Part second = ModelData_Part::Cast(root.Instance(1).Reference());
    const ModelData_Part sibling = ModelData_Part::Cast(root.Instance(2).Reference());
    ASSERT_FALSE(first.IsNull());
    // Both instances referred to one part, so they must refer to one copy. Copying per instance
    // would give two parts that look alike but fail this check.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, f.Shared);
    EXPECT_TRUE(root.Instance(0).Name() == Base_UTF16String("first"));

    // A shape shared between parts stays shared, as a new object.
    EXPECT_EQ(FirstShape(first), FirstShape(sibling));
    // Converting the triangle set to its base handle keeps the same object, so this compares
    // identity and fails if the source set was reused.
    EXPECT_NE(FirstShape(first), ModelData_PolyVertexSet(f.Triangle));
}

TEST(ModelAlgo_TransformationApplierImplTest, TurnsZUpToYUpAndLeavesTheSource)
{
    Fixture f;
    const ModelData_Model turned = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(f.Model, thePolySelector);
    const ModelData_Part part =
        ModelData_Part::Cast(ModelData_Assembly::Cast(turned.Roots()[0]).Instance(0).Reference());

    const ModelData_PolyVertexSet shape = FirstShape(part);
    EXPECT_TRUE(shape.Name() == Base_UTF16String("triangle"));
    const auto faceSet = FaceSetOf(shape);
    // By (x, z, -y), corner (0, 0, 1) becomes (0, 1, 0) and corner (0, 1, 0) becomes (0, 0, -1).
    ExpectPoint(faceSet->Coordinates()->Values()[0], 0, 1, 0);
    ExpectPoint(faceSet->Coordinates()->Values()[2], 0, 0, -1);
    EXPECT_EQ(faceSet->Normals()->Values()[0], Normal(0, 1, 0));

    // Read after the call: a turn applied in place would show up here in the shared triangle set
    // or in the placement of the first instance.
    const auto source = FaceSetOf(f.Triangle);
    ExpectPoint(source->Coordinates()->Values()[0], 0, 0, 1);
    EXPECT_EQ(source->Normals()->Values()[0], Normal(0, 0, 1));
    EXPECT_EQ(f.Shared.NumberOfRepresentations(), 1u);
    ExpectPoint(f.Root.Instance(0).Transformation().Apply(ModelData_Point()), 1, 2, 3);
}

TEST(ModelAlgo_TransformationApplierImplTest, CarriesElementDataAndTurnsPMI)
{
    Fixture f;
    const ModelData_Model turned = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(f.Model, thePolySelector);
    const ModelData_Part part =
        ModelData_Part::Cast(ModelData_Assembly::Cast(turned.Roots()[0]).Instance(0).Reference());

    EXPECT_TRUE(part.Name() == Base_UTF16String("shared"));
    // Appearances compare by value, so this holds whether the copy shares the appearance object or
    // has its own.
    EXPECT_EQ(part.Appearance(), f.Shared.Appearance());
    ASSERT_FALSE(part.Properties().IsNull());
    EXPECT_FALSE(part.Properties().IsEmpty());

    const ModelData_PMITable pmi = part.PMI();
    ASSERT_EQ(pmi.NumberOfGraphicalElements(), 1u);
    // PMI graphics are geometry and have to turn with the part, hence a new table. The line's end
    // moves from (0, 0, 5) to (0, 5, 0).
    EXPECT_NE(pmi, f.Shared.PMI());
    const ModelData_PolyLineSet line = ModelData_PolyLineSet::Cast(pmi.GraphicalElement(0));
    ASSERT_FALSE(line.IsNull());
    ExpectPoint(line.Coordinate(0, 1), 0, 5, 0);
}

TEST(ModelAlgo_TransformationApplierImplTest, ConjugatesPlacements)
{
    Fixture f;
    const ModelData_Model turned = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(f.Model, thePolySelector);
    const ModelData_Assembly root = ModelData_Assembly::Cast(turned.Roots()[0]);

    // Placing a turned point must give the turned placed point.
    const ModelData_Transformation source = Placement();
    const ModelData_Transformation placement = root.Instance(0).Transformation();
    // The origin and the three unit points together determine an affine map; the last point is a
    // general check. For the origin, the source gives (1, 2, 3), which turns into (1, 3, -2), so
    // that must be the new placement's translation.
    for (const ModelData_Point& q : {ModelData_Point(0, 0, 0), ModelData_Point(1, 0, 0), ModelData_Point(0, 1, 0),
                                     ModelData_Point(0, 0, 1), ModelData_Point(-2, 3, 5)}) {
        const ModelData_Point expected = Turned(source.Apply(q));
        const ModelData_Point actual = placement.Apply(Turned(q));
        ExpectPoint(actual, expected.X(), expected.Y(), expected.Z());
    }
    EXPECT_DOUBLE_EQ(placement.ScaleFactor(), 2.0);
    // Turning back, applying the identity and turning again cancels out, so an identity placement
    // has to stay one.
    EXPECT_TRUE(root.Instance(1).Transformation().IsIdentity());
}

TEST(ModelAlgo_TransformationApplierImplTest, LeavesAPartWithoutPolyPickEmpty)
{
    ModelData_Part part = TestPolyPart("both", {UpTriangle()});
    part.AddRepresentation(ModelData_BRepRepresentation(BRepPrimAPI_MakeBox(1, 1, 1).Shape()));
    ModelData_Model model;
    model.AddRoot(part);

    const auto brepSelector = std::make_shared<ModelData_BRepRepresentationSelector>();
    // Neither selector picks the triangles: one asks for BRep, the other is a null pointer. The
    // part must still be copied, just without representations. Both entries are spelled as the
    // base pointer type because a braced list in a range-for needs one common type.
    for (const auto& selector : {std::shared_ptr<ModelData_RepresentationSelector>(brepSelector),
                                 std::shared_ptr<ModelData_RepresentationSelector>()}) {
        const ModelData_Model turned = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(model, selector);
        const ModelData_Part copy = ModelData_Part::Cast(turned.Roots()[0]);
        ASSERT_FALSE(copy.IsNull());
        EXPECT_EQ(copy.NumberOfRepresentations(), 0u);
    }
}

TEST(ModelAlgo_TransformationApplierImplTest, RefusesACycle)
{
    ModelData_Assembly loop(Base_UTF16String("loop"));
    // The instance starts out with an ordinary part and is then pointed back at the assembly that
    // owns it, which closes the loop.
    ModelData_Instance back = loop.AddInstance(ModelData_Part(Base_UTF16String("p")));
    back.SetReference(loop);
    ModelData_Model model;
    model.AddRoot(loop);
    EXPECT_THROW(ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(model, thePolySelector),
                 std::invalid_argument);
    // Break the loop so that it is released.
    back.SetReference(ModelData_SceneGraphElement());
}

// Far deeper than any node chain the importer accepts.
constexpr int theDeepChainLevels = 2500;

TEST(ModelAlgo_TransformationApplierImplTest, CopiesAVeryDeepChain)
{
    const ModelData_Model model = DeepChainModel(theDeepChainLevels, TestPolyPart("leaf", {UpTriangle()}));

    const ModelData_Model turned = ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(model, thePolySelector);
    ModelData_Assembly walk = ModelData_Assembly::Cast(turned.Roots()[0]);
    // Steps down 2500 times through instance 0, after which the next reference must be the leaf
    // part. A chain of another length ends in a null cast and stops at the assertion below.
    for (int level = 0; level < theDeepChainLevels; ++level) {
        walk = ModelData_Assembly::Cast(walk.Instance(0).Reference());
    }
    const ModelData_Part leaf = ModelData_Part::Cast(walk.Instance(0).Reference());
    ASSERT_FALSE(leaf.IsNull());
    ExpectPoint(FaceSetOf(FirstShape(leaf))->Coordinates()->Values()[0], 0, 1, 0);
}

}
