#pragma once

#include <gltfkit/Accessor.hxx>
#include <gltfkit/Animation.hxx>
#include <gltfkit/Asset.hxx>
#include <gltfkit/Buffer.hxx>
#include <gltfkit/BufferView.hxx>
#include <gltfkit/Camera.hxx>
#include <gltfkit/Image.hxx>
#include <gltfkit/IndexedContainer.hxx>
#include <gltfkit/Material.hxx>
#include <gltfkit/Mesh.hxx>
#include <gltfkit/Node.hxx>
#include <gltfkit/Sampler.hxx>
#include <gltfkit/Scene.hxx>
#include <gltfkit/Skin.hxx>
#include <gltfkit/Texture.hxx>
#include <gltfkit/glTFProperty.hxx>

#include <set>
#include <string>

namespace Microsoft { namespace glTF {

// A glTF document: elements are referenced by id. A moved-from document is empty.
class Document : public glTFProperty
{
public:
    Document();
    Document(const Document& other);
    Document(Document&& other) noexcept;
    Document& operator=(const Document& other);
    Document& operator=(Document&& other) noexcept;
    ~Document();

    bool IsExtensionUsed(const std::string& name) const;
    bool IsExtensionRequired(const std::string& name) const;

    // Appends the scene with the policy and makes it the default scene.
    const Scene& SetDefaultScene(Scene&& scene, AppendIdPolicy policy);
    bool HasDefaultScene() const;

    // Throws GLTFException without a default scene, or when its id names no scene.
    const Scene& GetDefaultScene() const;

    Asset asset;
    IndexedContainer<const Accessor> accessors;
    IndexedContainer<const Animation> animations;
    IndexedContainer<const Buffer> buffers;
    IndexedContainer<const BufferView> bufferViews;
    IndexedContainer<const Camera> cameras;
    IndexedContainer<const Image> images;
    IndexedContainer<const Material> materials;
    IndexedContainer<const Mesh> meshes;
    IndexedContainer<const Node> nodes;
    IndexedContainer<const Sampler> samplers;
    IndexedContainer<const Scene> scenes;
    IndexedContainer<const Skin> skins;
    IndexedContainer<const Texture> textures;
    std::string defaultSceneId; // empty: no default scene
    std::set<std::string> extensionsUsed;
    std::set<std::string> extensionsRequired;

private:
    void Swap(Document& other) noexcept;
};

}} // namespace Microsoft::glTF
