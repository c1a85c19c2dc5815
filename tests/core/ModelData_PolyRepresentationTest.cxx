#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_BRepRepresentationSelector.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PartImpl.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyRepresentationImpl.hxx"
#include "ModelData_PolyRepresentationSelector.hxx"

#include <Standard_OutOfMemory.hxx>

#include <gtest/gtest.h>

#include <new>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace orbel;

namespace {

ModelData_IndexedTriangleSet Triangle()
{
    const ModelData_Point points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points, 3);
    return set;
}

// Adds new sets each time it produces, counts its runs, and throws after
// adding during its first failingRuns runs.
class CountingProvider : public internal::ModelData_PolyRepresentationImpl::Provider
{
public:
    explicit CountingProvider(int setsPerRun, int failingRuns = 0)
        : mySetsPerRun(setsPerRun)
        , myFailingRuns(failingRuns)
    { }

    void Produce(ModelData_PolyRepresentation& representation) override
    {
        ++Runs;
        for (int i = 0; i < mySetsPerRun; ++i) {
            representation.Add(Triangle());
        }
        if (Runs <= myFailingRuns) {
            throw std::runtime_error("conversion failed");
        }
    }

    std::atomic<int> Runs{0};

private:
    int mySetsPerRun;
    int myFailingRuns;
};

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
    const ModelData_IndexedTriangleSet present = Triangle();
    representation.Add(present);
    auto first = std::make_shared<CountingProvider>(1);
    auto second = std::make_shared<CountingProvider>(2);
    representation.AddProvider(first);
    representation.AddProvider(nullptr);
    representation.AddProvider(second);
    representation.Add(ModelData_PolyVertexSet());

    EXPECT_FALSE(representation.IsFed());
    EXPECT_EQ(first->Runs, 0);

    const std::vector<ModelData_PolyVertexSet> shapes = Shapes(representation.Get());
    ASSERT_EQ(shapes.size(), 4u);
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
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> guard(lock);
                ++ready;
                start.notify_all();
                start.wait(guard, [&] { return ready == Threads; });
            }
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
    EXPECT_EQ(good->Runs, 3);
    EXPECT_EQ(flaky->Runs, 3);
}

TEST(ModelData_PolyRepresentationTest, AskingFromInsideTheFeedingIsRefused)
{
    class Reentrant : public internal::ModelData_PolyRepresentationImpl::Provider
    {
    public:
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

TEST(ModelData_PartImplTest, TheSelectorGivesTheSameRepresentationOnEveryCall)
{
    ModelData_Part part(Base_UTF16String("p"));
    ModelData_PolyRepresentation first;
    first.AddProvider(std::make_shared<CountingProvider>(1));
    part.AddRepresentation(first);
    part.AddRepresentation(ModelData_PolyRepresentation());

    const auto selector = std::make_shared<ModelData_PolyRepresentationSelector>();
    const auto* impl = part.Impl<internal::ModelData_PartImpl>();
    ASSERT_NE(impl, nullptr);
    const ModelData_Representation picked = impl->Representation(selector);
    EXPECT_EQ(picked, first);
    EXPECT_EQ(impl->Representation(selector), picked);
    EXPECT_EQ(part.PolyRepresentation(ModelData_PolygonalMask), first);
    EXPECT_TRUE(part.PolyRepresentation(0x0f).IsNull());
    EXPECT_TRUE(impl->Representation(nullptr).IsNull());
    EXPECT_TRUE(ModelData_BRepRepresentationSelector().Select(part).IsNull());

    const auto shapes = Shapes(ModelData_PolyRepresentation::Cast(picked).Get());
    EXPECT_EQ(Shapes(ModelData_PolyRepresentation::Cast(impl->Representation(selector)).Get()), shapes);
}

}
