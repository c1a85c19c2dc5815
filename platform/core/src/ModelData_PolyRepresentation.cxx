/*
 * Offers the handle to a polygonal representation, whose shapes are added directly or produced by
 * providers once Get() asks for them. Locking and feeding happen in the implementation object, and
 * the reading calls here add the null cases.
 */
#include "ModelData_PolyRepresentation.hxx"

#include "ModelData_PolyRepresentationImpl.hxx"

namespace orbel {

namespace {
char theTypeTag;
}

ModelData_PolyRepresentation::ModelData_PolyRepresentation()
    : ModelData_PolyRepresentation(new internal::ModelData_PolyRepresentationImpl)
{ }

ModelData_PolyRepresentation::ModelData_PolyRepresentation(internal::ModelData_PolyRepresentationImpl* impl) noexcept
    : ModelData_Representation(impl)
{ }

internal::ModelData_PolyRepresentationImpl* ModelData_PolyRepresentation::PolyImpl() const
{
    return static_cast<internal::ModelData_PolyRepresentationImpl*>(ModifiableImpl());
}

void ModelData_PolyRepresentation::AddProvider(std::shared_ptr<Provider> provider)
{
    // Throws std::logic_error when called from a provider that is feeding this same
    // representation. A null provider is ignored.
    PolyImpl()->AddProvider(std::move(provider));
}

void ModelData_PolyRepresentation::Add(const ModelData_PolyVertexSet& shape)
{
    PolyImpl()->Add(shape);
}

ModelData_PolyShapeList ModelData_PolyRepresentation::Get() const
{
    // Shapes() runs the waiting providers first, so this const call can take long, changes the
    // shared object and passes on a provider's failure.
    return IsNull() ? ModelData_PolyShapeList() : ModelData_PolyShapeList(PolyImpl()->Shapes());
}

bool ModelData_PolyRepresentation::IsFed() const
{
    // A null representation has no providers left to run, so it counts as fed.
    return IsNull() || PolyImpl()->IsFed();
}

Base_TypeId ModelData_PolyRepresentation::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_PolyRepresentation ModelData_PolyRepresentation::Cast(const ModelData_BaseObject& object)
{
    return ModelData_PolyRepresentation(object.Impl<internal::ModelData_PolyRepresentationImpl>());
}

}
