/*
 * Stores properties as a plain list of name and value pairs, each value being a variant over the
 * supported types.
 */
#ifndef ORBEL_MODELDATA_PROPERTYTABLEIMPL_HXX
#define ORBEL_MODELDATA_PROPERTYTABLEIMPL_HXX

#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_PropertyTable.hxx"

#include <utility>
#include <variant>
#include <vector>

namespace orbel {
namespace internal {

class ModelData_PropertyTableImpl : public ModelData_BaseObjectImpl
{
public:
    using Value = std::variant<Base_UTF16String, int, long long, float, double, ModelData_PropertyTable::TimeType,
                               ModelData_Point, ModelData_Box>;

    Base_TypeId TypeId() const override { return ModelData_PropertyTable::GetTypeId(); }

    bool IsEmpty() const noexcept { return myProperties.empty(); }
    // The argument converts implicitly to the variant alternative of its own type, so a new Add()
    // overload in the handle class needs its type listed in Value.
    void Add(const Base_UTF16String& name, Value value) { myProperties.emplace_back(name, std::move(value)); }
    void Append(const ModelData_PropertyTableImpl& other)
    {
        // Copies the other table's entries behind the existing ones and keeps repeated names.
        myProperties.insert(myProperties.end(), other.myProperties.begin(), other.myProperties.end());
    }
    void Accept(ModelData_PropertyTable::Visitor& visitor) const;

private:
    std::vector<std::pair<Base_UTF16String, Value>> myProperties;
};

}
}

#endif
