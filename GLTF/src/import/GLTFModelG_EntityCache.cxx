#include "GLTFModelG_EntityCache.hxx"

#include "GLTFModelG_ProductStructureConverter.hxx"

#include <NCollection_IncAllocator.hxx>

namespace orbel {
namespace internal {

namespace {

constexpr size_t CacheBlockSize = 24600;
constexpr size_t InitialBucketCount = 8;
constexpr float MaxLoadFactor = 1.0f;
constexpr char AssemblyTag = 'A';
constexpr char PartTag = 'P';
// An instance, an assembly and a part.
constexpr size_t EntitiesPerNode = 3;

// The classic 64-bit hash_combine folded over the bytes of the text and a tag.
uint64_t TextHash(const std::string& text, char tag)
{
    constexpr uint64_t m = 0xc6a4a7935bd1e995ULL;
    uint64_t h = 0;
    const auto fold = [&h](char byte) {
        uint64_t k = static_cast<uint64_t>(static_cast<int64_t>(static_cast<signed char>(byte)));
        k *= m;
        k ^= k >> 47;
        k *= m;
        h ^= k;
        h *= m;
        h += 0xe6546b64;
    };
    for (const char byte : text) {
        fold(byte);
    }
    fold(tag);
    return h;
}

}

GLTFModelG_EntityCache::GLTFModelG_EntityCache(GLTFModelG_ProductStructureConverter& converter)
    : myConverter(converter)
    , myTargets(InitialBucketCount, KeyHash(), std::equal_to<uint64_t>(),
                Map::allocator_type(new NCollection_IncAllocator(CacheBlockSize)))
{
    myTargets.max_load_factor(MaxLoadFactor);
}

void GLTFModelG_EntityCache::Reserve(size_t nodeCount)
{
    myTargets.reserve(nodeCount * EntitiesPerNode);
}

uint64_t GLTFModelG_EntityCache::KeyOf(const GLTFModelG_BaseEntity& entity)
{
    if (dynamic_cast<const GLTFModelG_Assembly*>(&entity)) {
        return TextHash(entity.id, AssemblyTag);
    }
    if (const auto* part = dynamic_cast<const GLTFModelG_Part*>(&entity)) {
        return TextHash(part->nodeId, PartTag);
    }
    if (dynamic_cast<const GLTFModelG_Instance*>(&entity)) {
        return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(entity.node));
    }
    return 0;
}

template <class Make>
bool GLTFModelG_EntityCache::Find(const GLTFModelG_BaseEntity& entity, Make make, Target& target)
{
    // One hash lookup whether the entity is new or not; a throwing make leaves a
    // null entry, which dies with the failed transfer.
    const auto [entry, isNew] = myTargets.try_emplace(KeyOf(entity));
    if (isNew) {
        entry->second = make();
    }
    target = entry->second;
    return isNew;
}

bool GLTFModelG_EntityCache::EnterInstance(const GLTFModelG_Instance& entity)
{
    Target target;
    const bool isNew = Find(
        entity, [&] { return myConverter.MakeInstanceTarget(entity); }, target);
    if (target.IsNull()) {
        return false;
    }
    myConverter.Builder().VisitEnterInstance(target, isNew);
    return true;
}

bool GLTFModelG_EntityCache::EnterAssembly(const GLTFModelG_Assembly& entity)
{
    Target target;
    const bool isNew = Find(
        entity, [&] { return myConverter.MakeAssemblyTarget(entity); }, target);
    if (target.IsNull()) {
        return false;
    }
    myConverter.Builder().VisitEnterAssembly(target, isNew);
    return true;
}

bool GLTFModelG_EntityCache::EnterPart(const GLTFModelG_Part& entity)
{
    Target target;
    const bool isNew = Find(
        entity, [&] { return myConverter.MakePartTarget(entity); }, target);
    if (target.IsNull()) {
        return false;
    }
    myConverter.Builder().VisitEnterPart(target, isNew);
    myConverter.Builder().VisitLeavePart();
    return true;
}

}
}
