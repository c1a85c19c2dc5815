#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Microsoft { namespace glTF {

// The hash index of an IndexedContainer: id -> position. It refers to the ids that
// the container's elements hold, which stay in place while the element is stored.
class IdIndex
{
public:
    static constexpr size_t NotFound = static_cast<size_t>(-1);

    IdIndex() = default;
    // Keys belong to the owner's elements, so an index is never copied, only rebuilt.
    IdIndex(const IdIndex&) = delete;
    IdIndex& operator=(const IdIndex&) = delete;
    IdIndex(IdIndex&&) noexcept = default;
    IdIndex& operator=(IdIndex&&) noexcept = default;

    // `id` must outlive its entry; `position` must be below the number of ids. False
    // (and nothing changes) when the id is present already.
    bool Insert(const std::string& id, size_t position);

    // The position of the id, or NotFound.
    size_t Find(std::string_view id) const;

    // The value of an id made of decimal digits when it is below `limit`, else
    // NotFound. Ids read from a document are the decimal text of their position, so
    // a container tries that position before hashing.
    static size_t DecimalValue(std::string_view id, size_t limit);

    // Room for `count` ids, so inserting that many cannot fail. More than 2^32 ids
    // throw GLTFException.
    void Reserve(size_t count);

    void Clear();

private:
    struct Slot
    {
        const std::string* id = nullptr; // null: the slot is free
        uint32_t hash = 0;
        uint32_t position = 0;
    };

    size_t SlotOf(std::string_view id, uint32_t hash) const;
    void Grow(size_t slotCount);

    std::vector<Slot> m_slots; // open addressing, linear probing; size is a power of two
    size_t m_count = 0;
};

}} // namespace Microsoft::glTF
