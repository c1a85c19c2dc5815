#ifndef ORBEL_MODELDATA_POLYREPRESENTATIONIMPL_HXX
#define ORBEL_MODELDATA_POLYREPRESENTATIONIMPL_HXX

#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_RepresentationImpl.hxx"

#include <memory>
#include <mutex>
#include <vector>

namespace orbel {
namespace internal {

class ModelData_PolyRepresentationImpl : public ModelData_RepresentationImpl
{
public:
    // Provider base for producers that fill the representation directly.
    class Provider : public ModelData_PolyRepresentation::Provider
    {
    public:
        ~Provider() override = default;
        // Calls Produce on this provider.
        void Feed(ModelData_PolyRepresentation& representation) const override;
        virtual void Produce(ModelData_PolyRepresentation& representation) = 0;
    };

    using ProviderPtr = std::shared_ptr<ModelData_PolyRepresentation::Provider>;

    Base_TypeId TypeId() const override;

    void AddProvider(ProviderPtr provider);
    void Add(const ModelData_PolyVertexSet& shape);
    std::vector<ModelData_PolyVertexSet> Shapes();
    bool IsFed();

private:
    // The staging list of the provider of this representation that runs on this
    // thread; null when none does.
    std::vector<ModelData_PolyVertexSet>* StagingOnThisThread() const noexcept;
    // Runs every provider once, concurrently, and appends their shapes in
    // registration order; returns them when all succeeded.
    std::vector<ProviderPtr> FeedLocked();

    std::mutex myLock;
    std::vector<ProviderPtr> myProviders;
    std::vector<ModelData_PolyVertexSet> myShapes;
};

}
}

#endif
