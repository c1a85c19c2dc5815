/*
 * Checks lazy feeding of a poly representation, alone and through the parts that hold it.
 * Providers are registered first and run on the first Get, which gathers their sets in
 * registration order and then marks the representation as fed. If a provider throws, the sets of
 * that attempt are dropped, the exception reaches the caller and the next Get starts over. Several
 * tests use threads or timed providers to show that neither simultaneous requests nor the order in
 * which providers finish changes the result. The last tests cover how a part picks a
 * representation by selector or mask.
 */
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_BRepRepresentationSelector.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PartImpl.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyRepresentationImpl.hxx"
#include "ModelData_PolyRepresentationSelector.hxx"

#include "TestTriangle.hxx"

#include <Standard_OutOfMemory.hxx>

#include <gtest/gtest.h>

#include <new>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace orbel;

namespace {

// Adds new sets each time it produces, counts its runs, and throws after
// adding during its first failingRuns runs.
class CountingProvider : public internal::ModelData_PolyRepresentationImpl::Provider
{
public:
    // With failingRuns of 2 the first and second runs throw and the third succeeds; the default of
    // 0 never throws.
    explicit CountingProvider(int setsPerRun, int failingRuns = 0)
        : mySetsPerRun(setsPerRun)
        , myFailingRuns(failingRuns)
    { }

    void Produce(ModelData_PolyRepresentation& representation) override
    {
        ++Runs;
        // The sets go in before the possible throw, so a failing run leaves something behind that
        // the representation has to discard.
        for (int i = 0; i < mySetsPerRun; ++i) {
            representation.Add(TestTriangle());
        }
        if (Runs <= myFailingRuns) {
            throw std::runtime_error("conversion failed");
        }
    }

    // Atomic because a feeding may run on a thread other than the one that reads the count.
    std::atomic<int> Runs{0};

private:
    int mySetsPerRun;
    int myFailingRuns;
};

// Copies the handles out of the list. Since handles compare by identity, two equal results mean
// the very same objects in the same order, not merely similar triangles.
std::vector<ModelData_PolyVertexSet> Shapes(const ModelData_PolyShapeList& list)
{
    std::vector<ModelData_PolyVertexSet> shapes;
    for (size_t i = 0; i < list.Size(); ++i) {
        shapes.push_back(list.Element(i));
    }
    return shapes;
}

TEST(ModelData_PolyRepresentationTest, FeedsEachProviderOnceInOrderOnTheFirstGet)
{
    ModelData_PolyRepresentation representation;
    const ModelData_IndexedTriangleSet present = TestTriangle();
    representation.Add(present);
    auto first = std::make_shared<CountingProvider>(1);
    auto second = std::make_shared<CountingProvider>(2);
    representation.AddProvider(first);
    // The null provider and the null set added below are ignored, which leaves 1 present set + 1 +
    // 2 from the providers = 4.
    representation.AddProvider(nullptr);
    representation.AddProvider(second);
    representation.Add(ModelData_PolyVertexSet());

    EXPECT_FALSE(representation.IsFed());
    EXPECT_EQ(first->Runs, 0);

    const std::vector<ModelData_PolyVertexSet> shapes = Shapes(representation.Get());
    ASSERT_EQ(shapes.size(), 4u);
    // A set added directly comes before those of the providers.
    EXPECT_EQ(shapes[0], present);
    EXPECT_TRUE(representation.IsFed());
    EXPECT_EQ(first->Runs, 1);
    EXPECT_EQ(second->Runs, 1);

    // Every later request gives the very same shapes.
    EXPECT_EQ(Shapes(representation.Get()), shapes);
    EXPECT_EQ(first->Runs, 1);
    // The fed providers are released.
    EXPECT_EQ(first.use_count(), 1);
}

TEST(ModelData_PolyRepresentationTest, EightThreadsAskingAtOnceGetOneFeedingAndTheSameShapes)
{
    constexpr int Threads = 8;
    ModelData_PolyRepresentation representation;
    auto provider = std::make_shared<CountingProvider>(3);
    representation.AddProvider(provider);

    std::mutex lock;
    std::condition_variable start;
    int ready = 0;
    std::vector<std::vector<ModelData_PolyVertexSet>> results(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> guard(lock);
                ++ready;
                start.notify_all();
                // Holds every thread until the eighth has arrived, so that the requests overlap as
                // much as possible. The predicate covers spurious wakeups and a notification sent
                // before a thread began to wait.
                start.wait(guard, [&] { return ready == Threads; });
            }
            // Each thread writes only its own element of a vector sized beforehand, so no lock is
            // needed here.
            results[static_cast<size_t>(t)] = Shapes(representation.Get());
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    EXPECT_EQ(provider->Runs, 1);
    ASSERT_EQ(results[0].size(), 3u);
    for (const auto& result : results) {
        EXPECT_EQ(result, results[0]);
    }
}

TEST(ModelData_PolyRepresentationTest, AProviderThatThrowsLeavesNoPartialSetsAndIsTriedAgain)
{
    ModelData_PolyRepresentation representation;
    // Registered ahead of the failing provider, so its two sets are already staged when the
    // failure comes.
    auto good = std::make_shared<CountingProvider>(2);
    auto flaky = std::make_shared<CountingProvider>(1, 2);
    representation.AddProvider(good);
    representation.AddProvider(flaky);

    EXPECT_THROW(representation.Get(), std::runtime_error);
    EXPECT_FALSE(representation.IsFed());
    EXPECT_THROW(representation.Get(), std::runtime_error);

    // The third feeding succeeds; nothing staged by the failed ones remains.
    EXPECT_EQ(representation.Get().Size(), 3u);
    EXPECT_TRUE(representation.IsFed());
    // This provider never failed, yet it ran in all three feedings, because its sets were thrown
    // away together with those of the failed attempts.
    EXPECT_EQ(good->Runs, 3);
    EXPECT_EQ(flaky->Runs, 3);
}

TEST(ModelData_PolyRepresentationTest, AskingFromInsideTheFeedingIsRefused)
{
    class Reentrant : public internal::ModelData_PolyRepresentationImpl::Provider
    {
    public:
        // This request comes from within the feeding it would have to wait for, so it could never
        // be answered; it has to throw instead of blocking or recursing.
        void Produce(ModelData_PolyRepresentation& representation) override { representation.Get(); }
    };
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::make_shared<Reentrant>());
    EXPECT_THROW(representation.Get(), std::logic_error);
    EXPECT_FALSE(representation.IsFed());
}

TEST(ModelData_PolyRepresentationTest, AProviderOutOfOpenCascadeMemoryThrowsBadAlloc)
{
    class Exhausted : public internal::ModelData_PolyRepresentationImpl::Provider
    {
    public:
        // The Open CASCADE exception does not derive from std::bad_alloc, so the feeding has to
        // translate it for the caller to see the standard type.
        void Produce(ModelData_PolyRepresentation&) override { throw Standard_OutOfMemory("exhausted"); }
    };
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::make_shared<Exhausted>());
    EXPECT_THROW(representation.Get(), std::bad_alloc);
    EXPECT_FALSE(representation.IsFed());
}

TEST(ModelData_PolyRepresentationTest, ThePublicProviderBaseIsFedDirectly)
{
    class Direct : public ModelData_PolyRepresentation::Provider
    {
    public:
        // Overrides the const Feed of the public base, where the other providers in these tests
        // override the internal Produce.
        void Feed(ModelData_PolyRepresentation& representation) const override
        {
            representation.Add(ModelData_PolyLineSet());
        }
    };
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::make_shared<Direct>());
    ASSERT_EQ(representation.Get().Size(), 1u);
    EXPECT_EQ(representation.Get().Element(0).TypeId(), ModelData_PolyLineSet::GetTypeId());
    EXPECT_THROW(representation.Get().Element(1), std::out_of_range);
}

// Adds the given sets after a pause that makes later providers finish first;
// throws afterwards while the flag it is given is set.
class IndexedProvider : public internal::ModelData_PolyRepresentationImpl::Provider
{
public:
    // The flag is not owned and must stay alive as long as the provider can be fed. A null pointer
    // means that the provider never fails.
    IndexedProvider(int index, std::vector<ModelData_PolyVertexSet> sets, const std::atomic<bool>* fails = nullptr)
        : myIndex(index)
        , mySets(std::move(sets))
        , myFails(fails)
    { }

    void Produce(ModelData_PolyRepresentation& representation) override
    {
        ++Runs;
        // The pause shrinks as the index grows: provider 0 waits 50 * 40 = 2000 microseconds and
        // provider 39 only 50. If they run side by side, they therefore tend to finish in reverse
        // order. Indices have to stay below Count to keep the pause positive.
        std::this_thread::sleep_for(std::chrono::microseconds(50 * (Count - myIndex)));
        for (const ModelData_PolyVertexSet& set : mySets) {
            representation.Add(set);
        }
        if (myFails && *myFails) {
            // The index in the message lets a test tell which provider's exception came out.
            throw std::runtime_error("provider " + std::to_string(myIndex));
        }
    }

    static constexpr int Count = 40;
    std::atomic<int> Runs{0};

private:
    int myIndex;
    std::vector<ModelData_PolyVertexSet> mySets;
    const std::atomic<bool>* myFails;
};

// Sets of new triangles, appended to the expected order as well.
std::vector<ModelData_PolyVertexSet> NewSets(int count, std::vector<ModelData_PolyVertexSet>& expected)
{
    std::vector<ModelData_PolyVertexSet> sets;
    for (int i = 0; i < count; ++i) {
        sets.push_back(TestTriangle());
        // The same handle goes into both lists, so the expected order can be compared by identity.
        // Callers have to create the sets in registration order for this to hold.
        expected.push_back(sets.back());
    }
    return sets;
}

TEST(ModelData_PolyRepresentationTest, ConcurrentProvidersGiveTheirSetsInRegistrationOrder)
{
    ModelData_PolyRepresentation representation;
    std::vector<ModelData_PolyVertexSet> expected;
    for (int p = 0; p < IndexedProvider::Count; ++p) {
        // Providers add 0, 1 or 2 sets in turn, so the order must also hold across providers that
        // add nothing.
        representation.AddProvider(std::make_shared<IndexedProvider>(p, NewSets(p % 3, expected)));
    }
    EXPECT_EQ(Shapes(representation.Get()), expected);
    EXPECT_EQ(Shapes(representation.Get()), expected);
}

TEST(ModelData_PolyRepresentationTest, ConcurrentFeedingThrowsTheFirstFailureAndLeavesNoSets)
{
    ModelData_PolyRepresentation representation;
    std::atomic<bool> failing{true};
    std::vector<ModelData_PolyVertexSet> expected;
    std::vector<std::shared_ptr<IndexedProvider>> providers;
    for (int p = 0; p < IndexedProvider::Count; ++p) {
        // Provider 31 pauses 450 microseconds and provider 13 pauses 1350, so the later one may
        // well fail first in time. The exception must still be that of 13, the first in
        // registration order.
        const bool fails = p == 13 || p == 31;
        providers.push_back(std::make_shared<IndexedProvider>(p, NewSets(1, expected), fails ? &failing : nullptr));
        representation.AddProvider(providers.back());
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            representation.Get();
            // Reached only if Get returned normally, which would otherwise let the attempt pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "provider 13");
        }
        EXPECT_FALSE(representation.IsFed());
    }
    // Every provider up to the first failing one ran each time.
    EXPECT_EQ(providers[12]->Runs, 3);
    // Nothing is asserted about the providers after 13, as whether they ran depends on timing.
    EXPECT_EQ(providers[13]->Runs, 3);

    // The same providers now succeed. The result has to be exactly one set from each, with nothing
    // left over from the three failed attempts.
    failing = false;
    EXPECT_EQ(Shapes(representation.Get()), expected);
    EXPECT_TRUE(representation.IsFed());
}

TEST(ModelData_PolyRepresentationTest, ConcurrentProvidersMayAskOtherRepresentations)
{
    // Each outer provider asks an inner representation of its own, fed concurrently too.
    class Nesting : public internal::ModelData_PolyRepresentationImpl::Provider
    {
    public:
        // Keeps a handle to the inner representation, whose local variable in the test ends with
        // each loop pass.
        explicit Nesting(ModelData_PolyRepresentation inner)
            : myInner(inner)
        { }
        void Produce(ModelData_PolyRepresentation& representation) override
        {
            // Blocks inside the outer feeding until the inner one is done. If both drew on one
            // limited pool of threads without care, this could deadlock.
            for (const ModelData_PolyVertexSet& shape : Shapes(myInner.Get())) {
                representation.Add(shape);
            }
        }

    private:
        ModelData_PolyRepresentation myInner;
    };
    ModelData_PolyRepresentation outer;
    std::vector<ModelData_PolyVertexSet> expected;
    for (int p = 0; p < 8; ++p) {
        ModelData_PolyRepresentation inner;
        for (int q = 0; q < 4; ++q) {
            // The indices run from 0 to 31 and so stay below Count. In all, 8 * 4 * 2 = 64 sets
            // are expected.
            inner.AddProvider(std::make_shared<IndexedProvider>(p * 4 + q, NewSets(2, expected)));
        }
        outer.AddProvider(std::make_shared<Nesting>(inner));
    }
    EXPECT_EQ(Shapes(outer.Get()), expected);
}

TEST(ModelData_PartImplTest, TheSelectorGivesTheSameRepresentationOnEveryCall)
{
    ModelData_Part part(Base_UTF16String("p"));
    ModelData_PolyRepresentation first;
    first.AddProvider(std::make_shared<CountingProvider>(1));
    part.AddRepresentation(first);
    // A second poly representation, which must not displace the first one in the selection.
    part.AddRepresentation(ModelData_PolyRepresentation());

    const auto selector = std::make_shared<ModelData_PolyRepresentationSelector>();
    const auto* impl = part.Impl<internal::ModelData_PartImpl>();
    ASSERT_NE(impl, nullptr);
    const ModelData_Representation picked = impl->Representation(selector);
    EXPECT_EQ(picked, first);
    EXPECT_EQ(impl->Representation(selector), picked);
    EXPECT_EQ(part.PolyRepresentation(ModelData_PolygonalMask), first);
    // 0x0f shares no bit with the polygonal mask, so nothing is picked even though the part has
    // poly representations.
    EXPECT_TRUE(part.PolyRepresentation(0x0f).IsNull());
    EXPECT_TRUE(impl->Representation(nullptr).IsNull());
    EXPECT_TRUE(ModelData_BRepRepresentationSelector().Select(part).IsNull());

    // Feeding through one pick and asking again through another gives the same shapes, because
    // both are handles to one representation.
    const auto shapes = Shapes(ModelData_PolyRepresentation::Cast(picked).Get());
    EXPECT_EQ(Shapes(ModelData_PolyRepresentation::Cast(impl->Representation(selector)).Get()), shapes);
}

// The polygonal mask is 112: any of its bits asks for the poly representation.
TEST(ModelData_PartTest, AnyBitOfThePolygonalMaskAsksForThePolyRepresentation)
{
    static_assert(ModelData_PolygonalMask == 112);
    ModelData_Part part(Base_UTF16String("p"));
    ModelData_PolyRepresentation representation;
    part.AddRepresentation(representation);
    const std::pair<ModelData_RepresentationMask, bool> cases[] = {
        {0x10, true}, {0x20, true}, {0x40, true}, {0xff, true}, {0x0f, false}, {0x80, false}, {0, false},
    };
    // 112 is 0x10 + 0x20 + 0x40. 0xff is found because it contains those bits, while 0x80 lies
    // just above them and 0x0f just below.
    for (const auto& [mask, found] : cases) {
        EXPECT_EQ(part.PolyRepresentation(mask) == representation, found) << mask;
    }
}

}
