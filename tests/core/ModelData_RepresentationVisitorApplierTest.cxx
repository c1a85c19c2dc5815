/*
 * Checks how a representation visitor is applied to a whole model. For each distinct part the
 * selector picks a representation, which is handed to the visitor overload for its kind; parts for
 * which nothing is picked are passed over. The fixture counts how often its lazy representation is
 * fed, which separates visits that merely see it from the touch visitor, which makes it produce
 * its shapes.
 */
#include "ModelData_RepresentationVisitorApplier.hxx"

#include "ModelData_Assembly.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_BRepRepresentationSelector.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_PolyRepresentationSelector.hxx"
#include "ModelData_RepresentationTouchVisitor.hxx"
#include "ModelData_SceneGraphElementAnyFilter.hxx"

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace orbel;

namespace {

class CountingProvider : public ModelData_PolyRepresentation::Provider
{
public:
    // Holds a reference, so the counter must outlive the provider. It also lets the const Feed
    // below increase the count.
    explicit CountingProvider(std::atomic<int>& feeds)
        : myFeeds(feeds)
    { }
    void Feed(ModelData_PolyRepresentation& representation) const override
    {
        ++myFeeds;
        representation.Add(ModelData_IndexedTriangleSet());
    }

private:
    std::atomic<int>& myFeeds;
};

class Recorder : public ModelData_RepresentationVisitor
{
public:
    // Stores the handle without asking for shapes, so recording does not trigger a feeding.
    void operator()(const ModelData_PolyRepresentation& representation) override { Seen.push_back(representation); }
    void operator()(const ModelData_BRepRepresentation& representation) override { Seen.push_back(representation); }
    std::vector<ModelData_Representation> Seen;
};

class Thrower : public ModelData_RepresentationVisitor
{
public:
    void operator()(const ModelData_PolyRepresentation&) override { throw std::runtime_error("visitor failed"); }
    void operator()(const ModelData_BRepRepresentation&) override { }
};

// An assembly with a lazy poly part placed twice and a B-Rep-only part.
struct Fixture
{
    // Declared ahead of the model and the representation because members are destroyed in reverse
    // order; the counter thus outlives the provider that refers to it.
    std::atomic<int> Feeds{0};
    ModelData_Model Model;
    ModelData_PolyRepresentation Lazy;
    ModelData_BRepRepresentation BRep{BRepPrimAPI_MakeBox(1, 1, 1).Shape()};

    Fixture()
    {
        Lazy.AddProvider(std::make_shared<CountingProvider>(Feeds));
        ModelData_Part lazyPart(Base_UTF16String("lazy"));
        // The part shares this representation with the Lazy member, so tests can watch its state
        // from outside the model.
        lazyPart.AddRepresentation(Lazy);
        ModelData_Part brepPart(Base_UTF16String("brep"));
        brepPart.AddRepresentation(BRep);
        ModelData_Assembly root(Base_UTF16String("root"));
        root.AddInstance(lazyPart);
        root.AddInstance(brepPart);
        // The second placement of the same part, which must not lead to a second visit.
        root.AddInstance(lazyPart);
        Model.AddRoot(root);
    }

    template <class Visitor>
    void Apply(Visitor& visitor, const std::shared_ptr<ModelData_RepresentationSelector>& selector)
    {
        ModelData_RepresentationVisitorApplier::Apply(Model, ModelData_SceneGraphElementAnyFilter(), visitor, selector,
                                                      false, Base_ProgressStatus());
    }
};

TEST(ModelData_RepresentationVisitorApplierTest, HandsEachDistinctPartsPickToTheVisitorOnce)
{
    Fixture f;
    Recorder poly;
    f.Apply(poly, std::make_shared<ModelData_PolyRepresentationSelector>());
    // One entry although the part is placed twice. The B-Rep part adds nothing, as it has no
    // representation for this selector.
    EXPECT_EQ(poly.Seen, (std::vector<ModelData_Representation>{f.Lazy}));

    Recorder brep;
    f.Apply(brep, std::make_shared<ModelData_BRepRepresentationSelector>());
    EXPECT_EQ(brep.Seen, (std::vector<ModelData_Representation>{f.BRep}));

    Recorder none;
    // Without a selector nothing can be picked, so the visitor is not called, and no exception is
    // thrown either.
    f.Apply(none, nullptr);
    EXPECT_TRUE(none.Seen.empty());
    // Still zero after all three passes: selecting and visiting alone do not feed a lazy
    // representation.
    EXPECT_EQ(f.Feeds, 0);
}

TEST(ModelData_RepresentationVisitorApplierTest, TouchFeedsThePolyRepresentationOnce)
{
    Fixture f;
    ModelData_RepresentationTouchVisitor touch;
    EXPECT_FALSE(f.Lazy.IsFed());
    f.Apply(touch, std::make_shared<ModelData_PolyRepresentationSelector>());
    EXPECT_TRUE(f.Lazy.IsFed());
    EXPECT_EQ(f.Feeds, 1);
    // Asking again after the touch returns the one set already there and runs no provider.
    EXPECT_EQ(f.Lazy.Get().Size(), 1u);

    f.Apply(touch, std::make_shared<ModelData_BRepRepresentationSelector>());
    // The B-Rep pass does not reach the poly representation, so the count stays at 1.
    EXPECT_EQ(f.Feeds, 1);
}

TEST(ModelData_RepresentationVisitorApplierTest, LetsTheVisitorsExceptionsOut)
{
    Fixture f;
    Thrower thrower;
    // The poly selector is needed here, since only the poly overload of the visitor throws.
    EXPECT_THROW(f.Apply(thrower, std::make_shared<ModelData_PolyRepresentationSelector>()), std::runtime_error);
}

}
