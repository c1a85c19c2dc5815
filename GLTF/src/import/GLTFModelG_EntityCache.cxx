/*
 * Makes the target for a node's instance, assembly or part at most once and hands it to the model
 * builder on every entry. The three public methods each supply a making and a visiting step to
 * Enter, which gets the target from Find and skips the visit when it is null. Positions index both
 * arrays unchecked, so they must lie below the node count given at construction.
 */
#include "GLTFModelG_EntityCache.hxx"

#include "GLTFModelG_ProductStructureConverter.hxx"

namespace orbel {
namespace internal {

GLTFModelG_EntityCache::GLTFModelG_EntityCache(GLTFModelG_ProductStructureConverter& converter, size_t nodeCount)
    : myConverter(converter)
    , myTargets(nodeCount * KindCount)
    , myMade(nodeCount, 0)
{ }

template <class Make>
const GLTFModelG_EntityCache::Target& GLTFModelG_EntityCache::Find(const GLTFModelG_BaseEntity& entity, Kind kind,
                                                                   Make make, bool& isNew)
{
    // Marked made before making, so a throwing make leaves a null entry, which dies
    // with the failed transfer.
    const uint8_t bit = static_cast<uint8_t>(1u << kind);
    uint8_t& made = myMade[entity.position];
    // With three kinds per node, the part of node 2 is at slot 2 * 3 + 2 = 8 and its mask bit is
    // 4.
    Target& target = myTargets[entity.position * KindCount + kind];
    // The mask decides, not the pointer, so an entity that made a null target is not tried again.
    isNew = (made & bit) == 0;
    if (isNew) {
        made |= bit;
        target = make();
    }
    return target;
}

template <class Make, class Visit>
bool GLTFModelG_EntityCache::Enter(const GLTFModelG_BaseEntity& entity, Kind kind, Make make, Visit visit)
{
    bool isNew = false;
    const Target& target = Find(entity, kind, make, isNew);
    if (target.IsNull()) {
        return false;
    }
    visit(target, isNew);
    return true;
}

bool GLTFModelG_EntityCache::EnterInstance(const GLTFModelG_Instance& entity)
{
    return Enter(
        entity, InstanceKind, [&] { return myConverter.MakeInstanceTarget(entity); },
        [&](const Target& target, bool isNew) { myConverter.Builder().VisitEnterInstance(target, isNew); });
}

bool GLTFModelG_EntityCache::EnterAssembly(const GLTFModelG_Assembly& entity)
{
    return Enter(
        entity, AssemblyKind, [&] { return myConverter.MakeAssemblyTarget(entity); },
        [&](const Target& target, bool isNew) { myConverter.Builder().VisitEnterAssembly(target, isNew); });
}

bool GLTFModelG_EntityCache::EnterPart(const GLTFModelG_Part& entity)
{
    return Enter(
        entity, PartKind, [&] { return myConverter.MakePartTarget(entity); },
        [&](const Target& target, bool isNew) {
            myConverter.Builder().VisitEnterPart(target, isNew);
            myConverter.Builder().VisitLeavePart();
        });
}

}
}
