#ifndef ORBEL_GLTFMODELG_ENTITYCACHE_HXX
#define ORBEL_GLTFMODELG_ENTITYCACHE_HXX

#include "ModelData_ElementTarget.hxx"

#include <NCollection_StdAllocator.hxx>
#include <Standard_Handle.hxx>

#include <gltfkit/GLTF.hxx>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace orbel {
namespace internal {

class GLTFModelG_ProductStructureConverter;

// What a node may make; the cache's keys are computed from these.
class GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_BaseEntity(const std::string& id);
    virtual ~GLTFModelG_BaseEntity();

    std::string id;
};

// Keyed by the node's id.
class GLTFModelG_Assembly : public GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_Assembly(const Microsoft::glTF::Node& node);
};

// Keyed by the node's address, so a node met through another path finds its entry.
class GLTFModelG_Instance : public GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_Instance(const Microsoft::glTF::Node& node);

    const Microsoft::glTF::Node* node;
};

// Its id is the node's mesh id; keyed by the node's id, so two nodes that share a
// mesh make two parts. The part's name is taken from the node when the part is
// made, so that a node met through many paths does not copy its name each time.
class GLTFModelG_Part : public GLTFModelG_BaseEntity
{
public:
    explicit GLTFModelG_Part(const Microsoft::glTF::Node& node);

    std::string nodeId;
};

// Remembers, for one transfer, what every entity made (a null target included) and
// enters it with the model builder.
class GLTFModelG_EntityCache
{
public:
    explicit GLTFModelG_EntityCache(GLTFModelG_ProductStructureConverter& converter);

    // Each enters the entity's target, made on first sight, and is true when the
    // entity was not yet cached. A part is left again at once.
    bool EnterInstance(const GLTFModelG_Instance& entity);
    bool EnterAssembly(const GLTFModelG_Assembly& entity);
    bool EnterPart(const GLTFModelG_Part& entity);

    // The entity is cached with a target that is not null.
    bool HasTarget(const GLTFModelG_BaseEntity& entity) const;

    static uint64_t KeyOf(const GLTFModelG_BaseEntity& entity);

private:
    using Target = opencascade::handle<ModelData_ElementTarget>;

    struct KeyHash
    {
        size_t operator()(uint64_t key) const noexcept { return static_cast<size_t>(key); }
    };

    using Map = std::unordered_map<uint64_t, Target, KeyHash, std::equal_to<uint64_t>,
                                   NCollection_StdAllocator<std::pair<const uint64_t, Target>>>;

    template <class Make>
    bool Find(const GLTFModelG_BaseEntity& entity, Make make, Target& target);

    GLTFModelG_ProductStructureConverter& myConverter;
    Map myTargets;
};

} // namespace internal
} // namespace orbel

#endif
