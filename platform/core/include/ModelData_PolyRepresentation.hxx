#ifndef ORBEL_MODELDATA_POLYREPRESENTATION_HXX
#define ORBEL_MODELDATA_POLYREPRESENTATION_HXX

#include "ModelData_PolyShapeList.hxx"
#include "ModelData_PolyVertexSet.hxx"
#include "ModelData_Representation.hxx"

#include <memory>

namespace orbel {

namespace internal {
class ModelData_PolyRepresentationImpl;
}

// Polygonal representation: vertex sets, possibly produced on demand by
// providers. The default constructor makes a new empty representation.
class ModelData_PolyRepresentation : public ModelData_Representation
{
public:
    // Produces shapes into the representation when they are first asked for.
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual void Feed(ModelData_PolyRepresentation& representation) const = 0;
    };

    ModelData_PolyRepresentation();

    // Kept in registration order; a null provider is ignored.
    void AddProvider(std::shared_ptr<Provider> provider);

    // Appends a shape; a null set is ignored. While the representation is
    // being fed, the shapes a provider adds are staged until every provider
    // has succeeded.
    void Add(const ModelData_PolyVertexSet& shape);

    // Feeds the waiting providers once, under the representation's own lock,
    // then returns the shapes. A provider's exception reaches the caller and
    // leaves the representation unfed; the next call tries again. Asking from
    // inside the feeding throws std::logic_error.
    ModelData_PolyShapeList Get() const;

    // No provider is waiting.
    bool IsFed() const;

    static Base_TypeId GetTypeId();
    static ModelData_PolyRepresentation Cast(const ModelData_BaseObject& object);

private:
    friend class internal::ModelData_PolyRepresentationImpl;
    explicit ModelData_PolyRepresentation(internal::ModelData_PolyRepresentationImpl* impl) noexcept;
    internal::ModelData_PolyRepresentationImpl* PolyImpl() const;
};

}

#endif
