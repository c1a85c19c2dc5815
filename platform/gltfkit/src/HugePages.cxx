#include <gltfkit/HugePages.hxx>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace Microsoft { namespace glTF {

namespace {

// Rooms from this size on are mapped on their own by the C library.
constexpr size_t LargeRoom = size_t(32) << 20;

} // namespace

void HugePages::Advise(const void* room, size_t bytes)
{
    if (bytes < LargeRoom)
    {
        return;
    }
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(room);
    const uintptr_t begin = (start + page - 1) / page * page;
    const uintptr_t end = (start + bytes) / page * page;
    if (end > begin)
    {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

}} // namespace Microsoft::glTF
