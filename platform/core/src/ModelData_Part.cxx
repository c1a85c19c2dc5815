/*
 * Manages the representations of a part, which are kept in the order they were added and reached
 * by index or by a search for a polygonal one. A null part reads as a part without
 * representations.
 */
#include "ModelData_Part.hxx"

#include "ModelData_PartImpl.hxx"

#include <stdexcept>

namespace orbel {

namespace {

char theTypeTag;

}

ModelData_Part::ModelData_Part(const Base_UTF16String& name)
    : ModelData_Part(new internal::ModelData_PartImpl(name))
{ }

ModelData_Part::ModelData_Part(internal::ModelData_PartImpl* impl) noexcept
    : ModelData_SceneGraphElement(impl)
{ }

internal::ModelData_PartImpl* ModelData_Part::PartImpl() const
{
    return static_cast<internal::ModelData_PartImpl*>(ModifiableImpl());
}

void ModelData_Part::AddRepresentation(const ModelData_Representation& representation)
{
    internal::ModelData_PartImpl* impl = PartImpl();
    if (!representation.IsNull()) {
        impl->AddRepresentation(representation);
    }
}

size_t ModelData_Part::NumberOfRepresentations() const
{
    return IsNull() ? 0 : PartImpl()->Representations().size();
}

ModelData_Representation ModelData_Part::Representation(size_t i) const
{
    // Also covers a null part, whose count is 0, so the line that reads the list runs only with a
    // valid index.
    if (i >= NumberOfRepresentations()) {
        throw std::out_of_range("Representation index out of range");
    }
    return PartImpl()->Representations()[i];
}

ModelData_PolyRepresentation ModelData_Part::PolyRepresentation(ModelData_RepresentationMask mask) const
{
    // Just the polygonal bit of the mask matters here; without it the list is not searched at all.
    if (IsNull() || (mask & ModelData_PolygonalMask) == 0) {
        // Casting an empty base object gives a null handle, whereas the default constructor of
        // ModelData_PolyRepresentation would create a real representation with no shapes.
        return ModelData_PolyRepresentation::Cast(ModelData_BaseObject());
    }
    for (const ModelData_Representation& representation : PartImpl()->Representations()) {
        // A representation of another kind fails the null test that follows, so the first
        // polygonal one in the list wins.
        ModelData_PolyRepresentation poly = ModelData_PolyRepresentation::Cast(representation);
        if (!poly.IsNull()) {
            return poly;
        }
    }
    return ModelData_PolyRepresentation::Cast(ModelData_BaseObject());
}

Base_TypeId ModelData_Part::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_Part ModelData_Part::Cast(const ModelData_BaseObject& object)
{
    return ModelData_Part(object.Impl<internal::ModelData_PartImpl>());
}

}
