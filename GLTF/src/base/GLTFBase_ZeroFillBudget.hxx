#ifndef ORBEL_GLTFBASE_ZEROFILLBUDGET_HXX
#define ORBEL_GLTFBASE_ZEROFILLBUDGET_HXX

#include <gltfkit/Accessor.hxx>

#include <atomic>
#include <cstdint>

namespace orbel {
namespace internal {

// The zeros that all reads of one parse may produce together. An accessor without
// buffer view costs a few bytes of JSON however many values it declares, so a
// small file whose nodes share such accessors would otherwise fill memory, one
// baked copy per part. Safe for concurrent readers.
class GLTFBase_ZeroFillBudget
{
public:
    static constexpr uint64_t MaxBytes = uint64_t(256) << 20;

    // Takes the bytes that the accessor reads as zeros (none for an accessor with
    // a buffer view); false, taking nothing, when they exceed what is left.
    bool Take(const Microsoft::glTF::Accessor& accessor) noexcept;

    uint64_t Remaining() const noexcept;

private:
    std::atomic<uint64_t> myRemaining{MaxBytes};
};

}
}

#endif
