/*
 * Collects named values of several types and replays them to a visitor in the order they were
 * added. The Add() overloads all feed one list of variants, and Accept() unpacks each variant
 * again, so the visitor is called with the type that was stored. Names are not keys: adding the
 * same name twice gives two entries and two visitor calls.
 */
#include "ModelData_PropertyTable.hxx"

#include "ModelData_PropertyTableImpl.hxx"

namespace orbel {

namespace {
char theTypeTag;
}

namespace internal {

void ModelData_PropertyTableImpl::Accept(ModelData_PropertyTable::Visitor& visitor) const
{
    for (const auto& [name, value] : myProperties) {
        // std::visit calls the lambda with the alternative the variant holds, and overload
        // resolution then picks the visitor's operator() for it; a value added as the int 5 is
        // passed on as an int, not as a long long. The name is captured through an initialiser
        // because C++17 does not let a lambda capture a structured binding directly.
        std::visit([&visitor, &name = name](const auto& v) { visitor(name, v); }, value);
    }
}

}

// Creates a real, empty table. A null one comes from Cast() on an empty base object.
ModelData_PropertyTable::ModelData_PropertyTable()
    : ModelData_BaseObject(new internal::ModelData_PropertyTableImpl)
{ }

ModelData_PropertyTable::ModelData_PropertyTable(internal::ModelData_PropertyTableImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

internal::ModelData_PropertyTableImpl* ModelData_PropertyTable::TableImpl() const
{
    return static_cast<internal::ModelData_PropertyTableImpl*>(ModifiableImpl());
}

bool ModelData_PropertyTable::IsEmpty() const
{
    return IsNull() || TableImpl()->IsEmpty();
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, const Base_UTF16String& value)
{
    TableImpl()->Add(name, value);
    // A repeated name does not change the result, since the new entry is simply put behind the
    // earlier one.
    return true;
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, int value)
{
    TableImpl()->Add(name, value);
    return true;
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, long long value)
{
    TableImpl()->Add(name, value);
    return true;
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, float value)
{
    // Stored as a float and not widened to double, so the visitor can tell the two apart.
    TableImpl()->Add(name, value);
    return true;
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, double value)
{
    TableImpl()->Add(name, value);
    return true;
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, TimeType value)
{
    TableImpl()->Add(name, value);
    return true;
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, const ModelData_Point& value)
{
    TableImpl()->Add(name, value);
    return true;
}

bool ModelData_PropertyTable::Add(const Base_UTF16String& name, const ModelData_Box& value)
{
    TableImpl()->Add(name, value);
    return true;
}

void ModelData_PropertyTable::Accept(Visitor& visitor) const
{
    // On a null table the visitor is not called at all, just as on an empty one.
    if (!IsNull()) {
        TableImpl()->Accept(visitor);
    }
}

Base_TypeId ModelData_PropertyTable::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_PropertyTable ModelData_PropertyTable::Cast(const ModelData_BaseObject& object)
{
    return ModelData_PropertyTable(object.Impl<internal::ModelData_PropertyTableImpl>());
}

}
