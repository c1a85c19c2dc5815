#ifndef ORBEL_MODELDATA_BASEOBJECTIMPL_HXX
#define ORBEL_MODELDATA_BASEOBJECTIMPL_HXX

#include "Base_HandledObject.hxx"
#include "Base_TypeId.hxx"
#include "Base_UTF16String.hxx"

namespace orbel {
namespace internal {

// Implementation object behind every model handle: the name and the kind.
class ModelData_BaseObjectImpl : public Base_HandledObject
{
public:
    ModelData_BaseObjectImpl() = default;
    explicit ModelData_BaseObjectImpl(const Base_UTF16String& name)
        : myName(name)
    { }

    // The most derived handle class this object belongs to.
    virtual Base_TypeId TypeId() const = 0;

    const Base_UTF16String& Name() const noexcept { return myName; }
    void SetName(const Base_UTF16String& name) { myName = name; }

private:
    Base_UTF16String myName;
};

}
}

#endif
