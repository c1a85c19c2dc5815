#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Microsoft { namespace glTF {

// A growing byte sequence kept in blocks, so growing it never copies what it holds.
class ByteBlocks
{
public:
    uint64_t Size() const { return m_size; }

    void Append(const void* data, size_t length);
    void AppendZeros(uint64_t count);

    // Calls `visit(const uint8_t* data, size_t length)` for each block in order
    // and frees each block once visited, so that handing the bytes on never holds
    // them twice. The sequence is empty afterwards.
    template <class Visit>
    void TakeEachBlock(Visit&& visit)
    {
        for (Block& block : m_blocks)
        {
            visit(static_cast<const uint8_t*>(block.data.get()), block.used);
            block.data.reset();
        }
        m_blocks.clear();
        m_size = 0;
    }

private:
    struct Block
    {
        std::unique_ptr<uint8_t[]> data;
        size_t capacity;
        size_t used;
    };

    // Room at the end of the last block, adding a block when it is full.
    Block& WritableBlock();

    std::vector<Block> m_blocks;
    uint64_t m_size = 0;
};

}} // namespace Microsoft::glTF
