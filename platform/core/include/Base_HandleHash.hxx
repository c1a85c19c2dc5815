#ifndef ORBEL_BASE_HANDLEHASH_HXX
#define ORBEL_BASE_HANDLEHASH_HXX

#include "ModelData_BaseObject.hxx"

#include <cstddef>
#include <cstdint>

namespace orbel {
namespace internal {

// Hashes a handle by the address of its object; a null handle hashes to 0.
struct Base_HandleHash
{
    size_t operator()(const ModelData_BaseObject& object) const noexcept
    {
        return reinterpret_cast<uintptr_t>(object.Impl());
    }
};

// Equality by identity, to go with Base_HandleHash.
struct Base_HandleEqual
{
    bool operator()(const ModelData_BaseObject& a, const ModelData_BaseObject& b) const noexcept
    {
        return a.Impl() == b.Impl();
    }
};

using OrbelHash = Base_HandleHash;
using OrbelEqual = Base_HandleEqual;

}
}

#endif
