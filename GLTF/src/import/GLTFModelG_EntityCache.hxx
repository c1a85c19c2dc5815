#ifndef ORBEL_GLTFMODELG_ENTITYCACHE_HXX
#define ORBEL_GLTFMODELG_ENTITYCACHE_HXX

#include "GLTFModelG_Assembly.hxx"
#include "GLTFModelG_BaseEntity.hxx"
#include "GLTFModelG_Instance.hxx"
#include "GLTFModelG_Part.hxx"

#include <ModelData_ElementTarget.hxx>

#include <Standard_Handle.hxx>

#include <cstdint>
#include <vector>

namespace orbel {
namespace internal {

class GLTFModelG_ProductStructureConverter;

// Remembers, for one transfer, what every entity made (a null target included) and
// enters it with the model builder. Entries sit in flat arrays by node position, so
// finding one costs no hashing and releasing them all is one pass.
class GLTFModelG_EntityCache
{
public:
    // Room for the entities of every node of the document.
    GLTFModelG_EntityCache(GLTFModelG_ProductStructureConverter& converter, size_t nodeCount);

    // Each enters the entity's target, made on first sight (the builder learns
    // whether it is new), and is true when there is a target, so that the caller
    // knows what to leave. A part is left again at once.
    bool EnterInstance(const GLTFModelG_Instance& entity);
    bool EnterAssembly(const GLTFModelG_Assembly& entity);
    bool EnterPart(const GLTFModelG_Part& entity);

private:
    using Target = opencascade::handle<ModelData_ElementTarget>;

    // The entities of one node, each with its slot and its bit in the node's mask.
    enum Kind : uint8_t
    {
        InstanceKind,
        AssemblyKind,
        PartKind,
        KindCount
    };

    // The cached target, made on a miss; isNew is set on a miss.
    template <class Make>
    const Target& Find(const GLTFModelG_BaseEntity& entity, Kind kind, Make make, bool& isNew);

    // Enters the cached target, made on a miss, with `visit`; false when it is null.
    template <class Make, class Visit>
    bool Enter(const GLTFModelG_BaseEntity& entity, Kind kind, Make make, Visit visit);

    GLTFModelG_ProductStructureConverter& myConverter;
    // KindCount targets per node.
    std::vector<Target> myTargets;
    // Per node, the bits of the kinds already made.
    std::vector<uint8_t> myMade;
};

}
}

#endif
