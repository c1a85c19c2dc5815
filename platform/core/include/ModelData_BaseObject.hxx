#ifndef ORBEL_MODELDATA_BASEOBJECT_HXX
#define ORBEL_MODELDATA_BASEOBJECT_HXX

#include "Base_TypeId.hxx"
#include "Base_UTF16String.hxx"

namespace orbel {

namespace internal {
class ModelData_BaseObjectImpl;
}

// Counted handle on a model object: copies share the object, the last
// handle releases it. Comparison with == is by identity.
class ModelData_BaseObject
{
public:
    ModelData_BaseObject() noexcept = default;
    ModelData_BaseObject(const ModelData_BaseObject& other) noexcept;
    ModelData_BaseObject(ModelData_BaseObject&& other) noexcept;
    ModelData_BaseObject& operator=(const ModelData_BaseObject& other) noexcept;
    ModelData_BaseObject& operator=(ModelData_BaseObject&& other) noexcept;
    ~ModelData_BaseObject();

    bool IsNull() const noexcept { return myImpl == nullptr; }

    // The object's most derived kind; the null id for a null handle.
    Base_TypeId TypeId() const;

    Base_UTF16String Name() const;
    // Throws std::logic_error on a null handle.
    void SetName(const Base_UTF16String& name);

    internal::ModelData_BaseObjectImpl* Impl() const noexcept { return myImpl; }

    // The implementation as I, or null when it is not one.
    template <class I>
    I* Impl() const
    {
        return dynamic_cast<I*>(myImpl);
    }

    friend bool operator==(const ModelData_BaseObject& a, const ModelData_BaseObject& b) noexcept
    {
        return a.myImpl == b.myImpl;
    }
    friend bool operator!=(const ModelData_BaseObject& a, const ModelData_BaseObject& b) noexcept
    {
        return a.myImpl != b.myImpl;
    }

protected:
    // Shares the given object (which may be null or newly made).
    explicit ModelData_BaseObject(internal::ModelData_BaseObjectImpl* impl) noexcept;

    // The object for a change; throws std::logic_error on a null handle.
    internal::ModelData_BaseObjectImpl* ModifiableImpl() const;

    // Makes this handle refer to the given object, releasing the old one.
    void Reset(internal::ModelData_BaseObjectImpl* impl) noexcept;

private:
    internal::ModelData_BaseObjectImpl* myImpl = nullptr;
};

}

#endif
