#include "ModelData_PolyRepresentationImpl.hxx"

#include "Base_FailureBoundary.hxx"
#include "Base_Parallel.hxx"

#include <atomic>
#include <exception>
#include <stdexcept>
#include <utility>

namespace orbel {
namespace internal {

namespace {

using ShapeList = std::vector<ModelData_PolyVertexSet>;

// A provider running on this thread: the representation it feeds and the list its
// shapes are staged in. Frames nest when a provider asks another representation.
struct FeedingFrame
{
    const ModelData_PolyRepresentationImpl* owner;
    ShapeList* staged;
    const FeedingFrame* outer;
};

thread_local const FeedingFrame* theFeedingFrames = nullptr;

// Marks a provider as running on this thread for as long as it runs.
class FeedingScope
{
public:
    FeedingScope(const ModelData_PolyRepresentationImpl* owner, ShapeList* staged) noexcept
        : myFrame{owner, staged, theFeedingFrames}
    {
        theFeedingFrames = &myFrame;
    }
    FeedingScope(const FeedingScope&) = delete;
    FeedingScope& operator=(const FeedingScope&) = delete;
    ~FeedingScope() { theFeedingFrames = myFrame.outer; }

private:
    FeedingFrame myFrame;
};

// Lowers the index of the first failed provider to i if it is below it.
void NoteFailure(std::atomic<size_t>& firstFailure, size_t i) noexcept
{
    size_t current = firstFailure.load();
    while (i < current && !firstFailure.compare_exchange_weak(current, i)) {
    }
}

}

void ModelData_PolyRepresentationImpl::Provider::Feed(ModelData_PolyRepresentation& representation) const
{
    // Producing changes the provider's own state, not the caller's view of it.
    Base_FailureBoundary::Run([&] { const_cast<Provider*>(this)->Produce(representation); });
}

Base_TypeId ModelData_PolyRepresentationImpl::TypeId() const
{
    return ModelData_PolyRepresentation::GetTypeId();
}

ShapeList* ModelData_PolyRepresentationImpl::StagingOnThisThread() const noexcept
{
    for (const FeedingFrame* frame = theFeedingFrames; frame; frame = frame->outer) {
        if (frame->owner == this) {
            return frame->staged;
        }
    }
    return nullptr;
}

void ModelData_PolyRepresentationImpl::AddProvider(ProviderPtr provider)
{
    if (StagingOnThisThread()) {
        throw std::logic_error("A provider cannot be added while the representation is being fed");
    }
    if (provider) {
        std::lock_guard<std::mutex> lock(myLock);
        myProviders.push_back(std::move(provider));
    }
}

void ModelData_PolyRepresentationImpl::Add(const ModelData_PolyVertexSet& shape)
{
    if (shape.IsNull()) {
        return;
    }
    // The feeding already holds the lock.
    if (ShapeList* staged = StagingOnThisThread()) {
        staged->push_back(shape);
        return;
    }
    std::lock_guard<std::mutex> lock(myLock);
    myShapes.push_back(shape);
}

std::vector<ModelData_PolyVertexSet> ModelData_PolyRepresentationImpl::Shapes()
{
    if (StagingOnThisThread()) {
        throw std::logic_error("The shapes of a representation were asked for while it is being fed");
    }
    // Declared before the lock, so fed providers are released after it.
    std::vector<ProviderPtr> fedProviders;
    std::lock_guard<std::mutex> lock(myLock);
    if (!myProviders.empty()) {
        fedProviders = FeedLocked();
    }
    return myShapes;
}

bool ModelData_PolyRepresentationImpl::IsFed()
{
    if (StagingOnThisThread()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(myLock);
    return myProviders.empty();
}

std::vector<ModelData_PolyRepresentationImpl::ProviderPtr> ModelData_PolyRepresentationImpl::FeedLocked()
{
    const size_t count = myProviders.size();
    std::vector<ShapeList> staged(count);
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> firstFailure{count};
    // A provider after one that failed need not run.
    Base_Parallel::For(count, [&](size_t i) {
        if (firstFailure.load() < i) {
            return;
        }
        ModelData_PolyRepresentation self(this);
        const FeedingScope scope(this, &staged[i]);
        try {
            myProviders[i]->Feed(self);
        } catch (...) {
            failures[i] = std::current_exception();
            NoteFailure(firstFailure, i);
        }
    });
    // The failure of the first provider that failed, as when they run one by one.
    if (firstFailure.load() < count) {
        std::rethrow_exception(failures[firstFailure.load()]);
    }
    for (const ShapeList& shapes : staged) {
        myShapes.insert(myShapes.end(), shapes.begin(), shapes.end());
    }
    std::vector<ProviderPtr> fedProviders;
    fedProviders.swap(myProviders);
    return fedProviders;
}

}
}
