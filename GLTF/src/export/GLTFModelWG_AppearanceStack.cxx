/*
 * Picks a material for each primitive from a stack of nested appearances and reuses materials
 * already written. ApplyMaterial takes the innermost appearance that is set and looks it up in two
 * caches. The cached values are copies of earlier primitives, kept for their materialId. The
 * second cache is consulted only when the first material has textures that the primitive cannot
 * use.
 */
#include "GLTFModelWG_AppearanceStack.hxx"

#include "GLTFModelWG_AppearanceConverter.hxx"

namespace orbel {
namespace internal {

namespace {

bool HasTextureSlots(const Microsoft::glTF::Material& material)
{
    return !material.pbrMetallicRoughness.baseColorTexture.index.empty() ||
        !material.pbrMetallicRoughness.metallicRoughnessTexture.index.empty() ||
        !material.normalTexture.index.empty() || !material.occlusionTexture.index.empty() ||
        !material.emissiveTexture.index.empty();
}

}

void GLTFModelWG_AppearanceStack::Push(const ModelData_Appearance& appearance)
{
    myStack.push_back(appearance);
}

void GLTFModelWG_AppearanceStack::Pop()
{
    // Popping an empty deque is undefined, so each call needs an earlier Push; pushing null
    // appearances too keeps the two balanced.
    myStack.pop_back();
}

ModelData_Appearance GLTFModelWG_AppearanceStack::Current() const
{
    // With red, null, null from bottom to top, the walk skips both nulls and returns red.
    for (auto it = myStack.rbegin(); it != myStack.rend(); ++it) {
        if (!it->IsNull()) {
            return *it;
        }
    }
    return ModelData_Appearance();
}

void GLTFModelWG_AppearanceStack::ApplyMaterial(Microsoft::glTF::MeshPrimitive& primitive,
                                                Microsoft::glTF::Document& document, bool writeTextures)
{
    const ModelData_Appearance appearance = Current();
    if (appearance.IsNull()) {
        // The primitive keeps whatever materialId it came with.
        return;
    }
    const auto cached = myMaterials.find(appearance);
    if (cached == myMaterials.end()) {
        GLTFModelWG_AppearanceConverter::Convert(appearance, primitive, document, writeTextures);
        // Has to follow Convert, which sets the materialId that the cached copy preserves.
        Remember(myMaterials, appearance, primitive);
        return;
    }
    // A texture slot on a primitive without texture coordinates makes the file invalid.
    if (writeTextures || !HasTextureSlots(document.materials.Get(cached->second->materialId))) {
        primitive.materialId = cached->second->materialId;
        return;
    }
    // Reached only without writeTextures and with a textured first material; the first such
    // primitive converts again below, later ones find that result here.
    const auto untextured = myUntexturedMaterials.find(appearance);
    if (untextured != myUntexturedMaterials.end()) {
        primitive.materialId = untextured->second->materialId;
        return;
    }
    GLTFModelWG_AppearanceConverter::Convert(appearance, primitive, document, false);
    Remember(myUntexturedMaterials, appearance, primitive);
}

void GLTFModelWG_AppearanceStack::Remember(MaterialCache& cache, const ModelData_Appearance& appearance,
                                           const Microsoft::glTF::MeshPrimitive& primitive)
{
    cache.emplace(appearance,
                  std::allocate_shared<Microsoft::glTF::MeshPrimitive>(Base_Allocator<Microsoft::glTF::MeshPrimitive>(),
                                                                       primitive));
}

}
}
