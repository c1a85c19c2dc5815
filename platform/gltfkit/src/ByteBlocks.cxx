#include "ByteBlocks.hxx"

#include <gltfkit/HugePages.hxx>

#include <algorithm>
#include <cstring>

namespace Microsoft { namespace glTF {

namespace {

// A small first block for small buffers; every later block is large enough that
// the C library maps it on its own, so that freeing it gives the memory back at
// once instead of leaving it in the heap. Pages of a block are only paid for
// once they are written, in huge pages where the system has them.
constexpr size_t FirstBlockSize = size_t(64) << 10;
constexpr size_t LargeBlockSize = size_t(64) << 20;

} // namespace

ByteBlocks::Block& ByteBlocks::WritableBlock()
{
    if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().capacity)
    {
        const size_t capacity = m_blocks.empty() ? FirstBlockSize : LargeBlockSize;
        m_blocks.push_back(Block{std::unique_ptr<uint8_t[]>(new uint8_t[capacity]), capacity, 0});
        HugePages::Advise(m_blocks.back().data.get(), capacity);
    }
    return m_blocks.back();
}

void ByteBlocks::Append(const void* data, size_t length)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    while (length > 0)
    {
        Block& block = WritableBlock();
        const size_t taken = std::min(length, block.capacity - block.used);
        std::memcpy(block.data.get() + block.used, bytes, taken);
        block.used += taken;
        m_size += taken;
        bytes += taken;
        length -= taken;
    }
}

void ByteBlocks::AppendZeros(uint64_t count)
{
    while (count > 0)
    {
        Block& block = WritableBlock();
        const size_t taken = static_cast<size_t>(std::min<uint64_t>(count, block.capacity - block.used));
        std::memset(block.data.get() + block.used, 0, taken);
        block.used += taken;
        m_size += taken;
        count -= taken;
    }
}

}} // namespace Microsoft::glTF
