#include "ByteBlocks.hxx"

#include <algorithm>
#include <cstring>

namespace Microsoft { namespace glTF {

namespace {

// Each new block is as large as everything before it, within these bounds.
constexpr size_t MinBlockSize = size_t(64) << 10;
constexpr size_t MaxBlockSize = size_t(16) << 20;

} // namespace

ByteBlocks::Block& ByteBlocks::WritableBlock()
{
    if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().capacity)
    {
        const size_t capacity = static_cast<size_t>(std::clamp<uint64_t>(m_size, MinBlockSize, MaxBlockSize));
        m_blocks.push_back(Block{std::unique_ptr<uint8_t[]>(new uint8_t[capacity]), capacity, 0});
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
