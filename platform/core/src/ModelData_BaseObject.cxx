/*
 * Implements the reference-counted handle on which the model classes are built. Each non-null
 * handle holds one reference to its implementation: copying adds one, moving transfers it, and
 * destruction gives it back. Readers accept a null handle, whereas changes go through
 * ModifiableImpl, which throws.
 */
#include "ModelData_BaseObject.hxx"

#include "ModelData_BaseObjectImpl.hxx"

#include <stdexcept>
#include <utility>

namespace orbel {

ModelData_BaseObject::ModelData_BaseObject(internal::ModelData_BaseObjectImpl* impl) noexcept
    : myImpl(impl)
{
    if (myImpl) {
        myImpl->AddReference();
    }
}

ModelData_BaseObject::ModelData_BaseObject(const ModelData_BaseObject& other) noexcept
    : ModelData_BaseObject(other.myImpl)
{ }

// The reference passes over with no change to the count, and other becomes null.
ModelData_BaseObject::ModelData_BaseObject(ModelData_BaseObject&& other) noexcept
    : myImpl(std::exchange(other.myImpl, nullptr))
{ }

ModelData_BaseObject& ModelData_BaseObject::operator=(const ModelData_BaseObject& other) noexcept
{
    Reset(other.myImpl);
    return *this;
}

ModelData_BaseObject& ModelData_BaseObject::operator=(ModelData_BaseObject&& other) noexcept
{
    if (this != &other) {
        // The old reference is released last, when myImpl already holds its new value. If both
        // handles shared one object, the count drops from 2 to 1 and the object stays alive.
        internal::ModelData_BaseObjectImpl* old = std::exchange(myImpl, std::exchange(other.myImpl, nullptr));
        if (old) {
            old->RemoveReference();
        }
    }
    return *this;
}

ModelData_BaseObject::~ModelData_BaseObject()
{
    if (myImpl) {
        myImpl->RemoveReference();
    }
}

Base_TypeId ModelData_BaseObject::TypeId() const
{
    return myImpl ? myImpl->TypeId() : Base_TypeId();
}

Base_UTF16String ModelData_BaseObject::Name() const
{
    return myImpl ? myImpl->Name() : Base_UTF16String();
}

void ModelData_BaseObject::SetName(const Base_UTF16String& name)
{
    ModifiableImpl()->SetName(name);
}

// Const protects the handle, not the object, so a const handle still yields a modifiable
// implementation.
internal::ModelData_BaseObjectImpl* ModelData_BaseObject::ModifiableImpl() const
{
    if (!myImpl) {
        throw std::logic_error("The model object is null");
    }
    return myImpl;
}

// Passing null simply drops the current reference.
void ModelData_BaseObject::Reset(internal::ModelData_BaseObjectImpl* impl) noexcept
{
    // Take the new reference first, so assigning a handle to itself is safe.
    if (impl) {
        impl->AddReference();
    }
    internal::ModelData_BaseObjectImpl* old = std::exchange(myImpl, impl);
    if (old) {
        old->RemoveReference();
    }
}

}
