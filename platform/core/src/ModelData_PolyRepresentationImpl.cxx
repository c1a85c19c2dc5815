#include "ModelData_PolyRepresentationImpl.hxx"

#include "Base_FailureBoundary.hxx"

#include <stdexcept>
#include <utility>

namespace orbel {
namespace internal {

void ModelData_PolyRepresentationImpl::Provider::Feed(ModelData_PolyRepresentation& representation) const
{
    // Producing changes the provider's own state, not the caller's view of it.
    Base_FailureBoundary::Run([&] { const_cast<Provider*>(this)->Produce(representation); });
}

Base_TypeId ModelData_PolyRepresentationImpl::TypeId() const
{
    return ModelData_PolyRepresentation::GetTypeId();
}

bool ModelData_PolyRepresentationImpl::IsFeedingOnThisThread() const noexcept
{
    return myFeedingThread.load() == std::this_thread::get_id();
}

void ModelData_PolyRepresentationImpl::AddProvider(ProviderPtr provider)
{
    if (IsFeedingOnThisThread()) {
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
    // The feeding thread already holds the lock.
    if (IsFeedingOnThisThread()) {
        myStaged.push_back(shape);
        return;
    }
    std::lock_guard<std::mutex> lock(myLock);
    myShapes.push_back(shape);
}

std::vector<ModelData_PolyVertexSet> ModelData_PolyRepresentationImpl::Shapes()
{
    if (IsFeedingOnThisThread()) {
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
    if (IsFeedingOnThisThread()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(myLock);
    return myProviders.empty();
}

std::vector<ModelData_PolyRepresentationImpl::ProviderPtr> ModelData_PolyRepresentationImpl::FeedLocked()
{
    // Clears the staging area and the feeding mark however feeding ends.
    struct FeedingScope
    {
        ModelData_PolyRepresentationImpl& Owner;
        explicit FeedingScope(ModelData_PolyRepresentationImpl& owner)
            : Owner(owner)
        {
            Owner.myFeedingThread.store(std::this_thread::get_id());
        }
        ~FeedingScope()
        {
            Owner.myStaged.clear();
            Owner.myFeedingThread.store(std::thread::id());
        }
    };

    ModelData_PolyRepresentation self(this);
    FeedingScope scope(*this);
    for (const ProviderPtr& provider : myProviders) {
        provider->Feed(self);
    }
    myShapes.insert(myShapes.end(), myStaged.begin(), myStaged.end());
    std::vector<ProviderPtr> fedProviders;
    fedProviders.swap(myProviders);
    return fedProviders;
}

}
}
