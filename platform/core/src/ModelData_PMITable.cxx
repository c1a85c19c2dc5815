/*
 * Gives access to a PMI table's list of graphical vertex sets through a handle. Reading treats a
 * null table as one without elements, and adding ignores null vertex sets, so none enters the list
 * through this class.
 */
#include "ModelData_PMITable.hxx"

#include "ModelData_PMITableImpl.hxx"

#include <stdexcept>

namespace orbel {

namespace {
// Its address is what tells this type from others.
char theTypeTag;
}

ModelData_PMITable::ModelData_PMITable(const Base_UTF16String& name)
    : ModelData_BaseObject(new internal::ModelData_PMITableImpl(name))
{ }

ModelData_PMITable::ModelData_PMITable(internal::ModelData_PMITableImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

internal::ModelData_PMITableImpl* ModelData_PMITable::TableImpl() const
{
    return static_cast<internal::ModelData_PMITableImpl*>(Impl());
}

void ModelData_PMITable::AddGraphicalElement(const ModelData_PolyVertexSet& graphics)
{
    auto* impl = static_cast<internal::ModelData_PMITableImpl*>(ModifiableImpl());
    if (!graphics.IsNull()) {
        impl->Add(graphics);
    }
}

size_t ModelData_PMITable::NumberOfGraphicalElements() const
{
    return IsNull() ? 0 : TableImpl()->Graphics().size();
}

ModelData_PolyVertexSet ModelData_PMITable::GraphicalElement(size_t i) const
{
    // The count of a null table is 0, so this test rejects any index on it before the
    // implementation is dereferenced.
    if (i >= NumberOfGraphicalElements()) {
        throw std::out_of_range("PMI graphical element index out of range");
    }
    return TableImpl()->Graphics()[i];
}

Base_TypeId ModelData_PMITable::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_PMITable ModelData_PMITable::Cast(const ModelData_BaseObject& object)
{
    // The result wraps the implementation pointer taken from the object; the elements are not
    // duplicated.
    return ModelData_PMITable(object.Impl<internal::ModelData_PMITableImpl>());
}

}
