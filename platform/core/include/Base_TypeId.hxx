#ifndef ORBEL_BASE_TYPEID_HXX
#define ORBEL_BASE_TYPEID_HXX

#include <cstddef>
#include <functional>

namespace orbel {

// Opaque identity of a model class; the null id stands for "no object".
class Base_TypeId
{
public:
    constexpr Base_TypeId() noexcept = default;
    explicit constexpr Base_TypeId(const void* tag) noexcept
        : myTag(tag)
    { }

    constexpr bool IsNull() const noexcept { return myTag == nullptr; }

    friend constexpr bool operator==(Base_TypeId a, Base_TypeId b) noexcept { return a.myTag == b.myTag; }
    friend constexpr bool operator!=(Base_TypeId a, Base_TypeId b) noexcept { return a.myTag != b.myTag; }

    size_t Hash() const noexcept { return std::hash<const void*>()(myTag); }

private:
    const void* myTag = nullptr;
};

}

#endif
