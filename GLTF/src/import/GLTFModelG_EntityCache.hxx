#ifndef ORBEL_GLTFMODELG_ENTITYCACHE_HXX
#define ORBEL_GLTFMODELG_ENTITYCACHE_HXX

#include "GLTFModelG_Assembly.hxx"
#include "GLTFModelG_BaseEntity.hxx"
#include "GLTFModelG_Instance.hxx"
#include "GLTFModelG_Part.hxx"

#include <ModelData_ElementTarget.hxx>

#include <NCollection_StdAllocator.hxx>
#include <Standard_Handle.hxx>

#include <cstdint>
#include <unordered_map>

namespace orbel {
namespace internal {

class GLTFModelG_ProductStructureConverter;

// Remembers, for one transfer, what every entity made (a null target included) and
// enters it with the model builder.
class GLTFModelG_EntityCache
{
public:
    explicit GLTFModelG_EntityCache(GLTFModelG_ProductStructureConverter& converter);

    // Room for the entities of that many nodes, so a large scene is not rehashed
    // as it grows.
    void Reserve(size_t nodeCount);

    // Each enters the entity's target, made on first sight (the builder learns
    // whether it is new), and is true when there is a target, so that the caller
    // knows what to leave. A part is left again at once.
    bool EnterInstance(const GLTFModelG_Instance& entity);
    bool EnterAssembly(const GLTFModelG_Assembly& entity);
    bool EnterPart(const GLTFModelG_Part& entity);

    static uint64_t KeyOf(const GLTFModelG_BaseEntity& entity);

private:
    using Target = opencascade::handle<ModelData_ElementTarget>;

    struct KeyHash
    {
        size_t operator()(uint64_t key) const noexcept { return static_cast<size_t>(key); }
    };

    using Map = std::unordered_map<uint64_t, Target, KeyHash, std::equal_to<uint64_t>,
                                   NCollection_StdAllocator<std::pair<const uint64_t, Target>>>;

    // The cached target, made on a miss; true on a miss.
    template <class Make>
    bool Find(const GLTFModelG_BaseEntity& entity, Make make, Target& target);

    GLTFModelG_ProductStructureConverter& myConverter;
    Map myTargets;
};

}
}

#endif
