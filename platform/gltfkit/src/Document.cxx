/*
 * Implements copying, moving and default-scene handling for the document. Copy assignment, move
 * construction and move assignment all go through Swap, so that one member list decides what they
 * transfer.
 */
#include <gltfkit/Document.hxx>

#include <gltfkit/GLTFException.hxx>

#include <utility>

namespace Microsoft { namespace glTF {

Document::Document() = default;

Document::Document(const Document& other) = default;

// The members start out default-constructed, and the swap leaves those defaults in `other`.
Document::Document(Document&& other) noexcept
{
    Swap(other);
}

Document& Document::operator=(const Document& other)
{
    if (this != &other)
    {
        // The copy is made before anything changes, so if copying throws, this document keeps its
        // contents.
        Document copy(other);
        Swap(copy);
    }
    return *this;
}

Document& Document::operator=(Document&& other) noexcept
{
    Document moved(std::move(other));
    Swap(moved);
    return *this;
}

Document::~Document() = default;

bool Document::IsExtensionUsed(const std::string& name) const
{
    return extensionsUsed.count(name) != 0;
}

bool Document::IsExtensionRequired(const std::string& name) const
{
    return extensionsRequired.count(name) != 0;
}

const Scene& Document::SetDefaultScene(Scene&& scene, AppendIdPolicy policy)
{
    const Scene& stored = scenes.Append(std::move(scene), policy);
    // Read from the stored scene, because `scene` was handed over as an rvalue.
    defaultSceneId = stored.id;
    return stored;
}

bool Document::HasDefaultScene() const
{
    return !defaultSceneId.empty();
}

const Scene& Document::GetDefaultScene() const
{
    if (!HasDefaultScene())
    {
        throw GLTFException("The document has no default scene");
    }
    return scenes.Get(defaultSceneId);
}

// A new data member must be added here, or moves and copy assignment would drop it.
void Document::Swap(Document& other) noexcept
{
    // Only the base part is swapped this way; std::swap on whole documents would use the move
    // operations, which call Swap again.
    std::swap(static_cast<glTFProperty&>(*this), static_cast<glTFProperty&>(other));
    std::swap(asset, other.asset);
    std::swap(accessors, other.accessors);
    std::swap(animations, other.animations);
    std::swap(buffers, other.buffers);
    std::swap(bufferViews, other.bufferViews);
    std::swap(cameras, other.cameras);
    std::swap(images, other.images);
    std::swap(materials, other.materials);
    std::swap(meshes, other.meshes);
    std::swap(nodes, other.nodes);
    std::swap(samplers, other.samplers);
    std::swap(scenes, other.scenes);
    std::swap(skins, other.skins);
    std::swap(textures, other.textures);
    defaultSceneId.swap(other.defaultSceneId);
    extensionsUsed.swap(other.extensionsUsed);
    extensionsRequired.swap(other.extensionsRequired);
}

}} // namespace Microsoft::glTF
