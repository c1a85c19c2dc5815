#ifndef ORBEL_GLTFMODELWG_APPEARANCESTACK_HXX
#define ORBEL_GLTFMODELWG_APPEARANCESTACK_HXX

#include <Base_Allocator.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceHash.hxx>

#include <gltfkit/GLTF.hxx>

#include <boost/container/deque.hpp>

#include <memory>
#include <unordered_map>

namespace orbel {
namespace internal {

// The appearances of the open instances, part and shape during the scene-graph
// walk, and the materials already written for them in this file.
class GLTFModelWG_AppearanceStack
{
public:
    // A null appearance is pushed too: it stands for an element without one.
    void Push(const ModelData_Appearance& appearance);
    void Pop();

    // The innermost appearance that is set; null when there is none.
    ModelData_Appearance Current() const;

    // Gives the primitive the material of the current appearance, appending the
    // material the first time the appearance is met.
    void ApplyMaterial(Microsoft::glTF::MeshPrimitive& primitive, Microsoft::glTF::Document& document,
                       bool writeTextures);

private:
    using MaterialCache = std::unordered_map<
        ModelData_Appearance, std::shared_ptr<Microsoft::glTF::MeshPrimitive>, ModelData_AppearanceHash,
        std::equal_to<ModelData_Appearance>,
        Base_Allocator<std::pair<const ModelData_Appearance, std::shared_ptr<Microsoft::glTF::MeshPrimitive>>>>;

    static void Remember(MaterialCache& cache, const ModelData_Appearance& appearance,
                         const Microsoft::glTF::MeshPrimitive& primitive);

    MaterialCache myMaterials;
    // Materials without texture slots, for primitives that have no texture
    // coordinates while the first material of their appearance has textures.
    MaterialCache myUntexturedMaterials;
    boost::container::deque<ModelData_Appearance, Base_Allocator<ModelData_Appearance>> myStack;
};

}
}

#endif
