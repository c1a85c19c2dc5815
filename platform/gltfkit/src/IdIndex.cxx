/*
 * Maps ids to positions with an open-addressing hash table and linear probing. Insert reserves
 * room before it probes, so SlotOf always meets a match or a free slot. Slots point to the
 * caller's id strings, which must stay alive and in place while indexed.
 */
#include <gltfkit/IdIndex.hxx>

#include <gltfkit/GLTFException.hxx>

#include <functional>
#include <limits>
#include <utility>

namespace Microsoft { namespace glTF {

namespace {

constexpr size_t MinimumSlots = 16;
constexpr size_t MaxCount = size_t(std::numeric_limits<uint32_t>::max()) + 1; // positions fit 32 bits

// Slots stay at most half full, so probe runs stay short.
constexpr size_t SlotsFor(size_t count)
{
    size_t slots = MinimumSlots;
    // For 9 ids, 16 slots are fewer than 18, so the table gets 32. Doubling keeps the size a power
    // of two, which SlotOf's mask needs.
    while (slots < 2 * count)
    {
        slots *= 2;
    }
    return slots;
}

uint32_t HashOf(std::string_view id)
{
    return static_cast<uint32_t>(std::hash<std::string_view>()(id));
}

} // namespace

bool IdIndex::Insert(const std::string& id, size_t position)
{
    Reserve(m_count + 1);
    const uint32_t hash = HashOf(id);
    Slot& slot = m_slots[SlotOf(id, hash)];
    // A duplicate id keeps its first position.
    if (slot.id)
    {
        return false;
    }
    slot = Slot{&id, hash, static_cast<uint32_t>(position)};
    ++m_count;
    return true;
}

size_t IdIndex::Find(std::string_view id) const
{
    // An empty table has no valid mask, and probing it would read out of bounds.
    if (m_slots.empty())
    {
        return NotFound;
    }
    const Slot& slot = m_slots[SlotOf(id, HashOf(id))];
    return slot.id ? slot.position : NotFound;
}

size_t IdIndex::DecimalValue(std::string_view id, size_t limit)
{
    constexpr size_t Base = 10;
    size_t value = 0;
    for (const char digit : id)
    {
        if (digit < '0' || digit > '9')
        {
            return NotFound;
        }
        value = value * Base + static_cast<size_t>(digit - '0');
        // With limit 20, "12" gives 12, while "25" stops at 25. Leading zeros are accepted.
        if (value >= limit)
        {
            return NotFound;
        }
    }
    return id.empty() ? NotFound : value;
}

void IdIndex::Reserve(size_t count)
{
    if (count > MaxCount)
    {
        throw GLTFException("Too many elements for one container");
    }
    if (2 * count > m_slots.size())
    {
        Grow(SlotsFor(count));
    }
}

void IdIndex::Clear()
{
    m_slots.clear();
    m_count = 0;
}

// The slot that holds the id, or the free slot where it would go. The id text is
// only read when the hash matches.
size_t IdIndex::SlotOf(std::string_view id, uint32_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask)
    {
        const Slot& slot = m_slots[i];
        if (!slot.id || (slot.hash == hash && *slot.id == id))
        {
            return i;
        }
    }
}

void IdIndex::Grow(size_t slotCount)
{
    std::vector<Slot> old(slotCount);
    old.swap(m_slots);
    for (const Slot& slot : old)
    {
        if (slot.id)
        {
            // The stored hash spares hashing the id text again.
            m_slots[SlotOf(*slot.id, slot.hash)] = slot;
        }
    }
}

}} // namespace Microsoft::glTF
