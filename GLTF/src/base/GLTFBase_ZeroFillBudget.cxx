/*
 * Charges accessors that have no buffer view against one shared count of bytes. The declared size
 * is worked out first and then subtracted atomically, or refused with the count left as it was.
 */
#include "GLTFBase_ZeroFillBudget.hxx"

#include <limits>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::Accessor;

// The accessor's bytes as values, or the largest value when they cannot be counted.
uint64_t ValueBytes(const Accessor& accessor) noexcept
{
    try {
        const uint64_t elementBytes =
            uint64_t(Accessor::GetTypeCount(accessor.type)) * Accessor::ComponentSize(accessor.componentType);
        // Tested by division, since the product itself could wrap round to a small number and
        // pass.
        if (accessor.count > std::numeric_limits<uint64_t>::max() / elementBytes) {
            return std::numeric_limits<uint64_t>::max();
        }
        return accessor.count * elementBytes;
    } catch (...) {
        return std::numeric_limits<uint64_t>::max();
    }
}

}

bool GLTFBase_ZeroFillBudget::Take(const Accessor& accessor) noexcept
{
    if (!accessor.bufferViewId.empty() || accessor.count == 0) {
        return true;
    }
    // For three floats an element is 12 bytes, so a fresh budget of 268435456 bytes admits
    // 22369621 elements and refuses one more.
    const uint64_t bytes = ValueBytes(accessor);
    uint64_t remaining = myRemaining.load(std::memory_order_relaxed);
    // A failed exchange loads the current count into remaining, so the fit is tested again before
    // each retry.
    do {
        if (bytes > remaining) {
            return false;
        }
    } while (!myRemaining.compare_exchange_weak(remaining, remaining - bytes, std::memory_order_relaxed));
    return true;
}

uint64_t GLTFBase_ZeroFillBudget::Remaining() const noexcept
{
    return myRemaining.load(std::memory_order_relaxed);
}

}
}
