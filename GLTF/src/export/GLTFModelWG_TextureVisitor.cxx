/*
 * Adds one file texture at a time to the document and links it to the material. For each it finds
 * or creates the image, appends a sampler and a texture that refer to each other by id, and then
 * sets the material slot matching the texture's type. The image comes first, because a texture
 * whose image cannot be made is skipped as a whole.
 */
#include "GLTFModelWG_TextureVisitor.hxx"

#include "GLTFModelWG_TextureConverter.hxx"

#include <Base_Helper.hxx>
#include <ModelData_FileTexture.hxx>

#include <string>

namespace orbel {
namespace internal {

namespace {

// The material slot of a core texture type; none for a type glTF has no slot for.
Microsoft::glTF::TextureInfo* SlotOf(ModelData_TextureType textureType, Microsoft::glTF::Material& material)
{
    switch (textureType) {
    case ModelData_TT_BaseColor:
        return &material.pbrMetallicRoughness.baseColorTexture;
    case ModelData_TT_Occlusion:
        return &material.occlusionTexture;
    case ModelData_TT_Emissive:
        return &material.emissiveTexture;
    case ModelData_TT_Normal:
        return &material.normalTexture;
    // The caller tests for this null and leaves the material as it is.
    default:
        return nullptr;
    }
}

// An image of the document whose uri is exactly the file's bare name.
std::string FindImage(const Microsoft::glTF::IndexedContainer<const Microsoft::glTF::Image>& images,
                      const std::string& fileName)
{
    for (const auto& image : images.Elements()) {
        if (image.uri == fileName) {
            return image.id;
        }
    }
    // An empty id tells the caller that a new image is needed.
    return {};
}

}

// Keeps references to both arguments, so document and material must outlive the visitor.
GLTFModelWG_TextureVisitor::GLTFModelWG_TextureVisitor(Microsoft::glTF::Document& theDocument,
                                                       Microsoft::glTF::Material& theMaterial)
    : myDocument(theDocument)
    , myMaterial(theMaterial)
{ }

GLTFModelWG_TextureVisitor::~GLTFModelWG_TextureVisitor() = default;

// Textures that do not come from a file are passed over without a trace in the document.
void GLTFModelWG_TextureVisitor::operator()(const ModelData_Texture&) { }

void GLTFModelWG_TextureVisitor::operator()(const ModelData_FileTexture& texture)
{
    const Base_UTF16String path = texture.FilePath();
    // An image with neither uri nor buffer view is not valid glTF.
    if (path.IsEmpty()) {
        return;
    }
    Base_UTF16String fileName;
    Base_Helper::FileName(path, fileName);

    std::string imageId = FindImage(myDocument.images, fileName.ToUTF8().Data());
    if (imageId.empty()) {
        Microsoft::glTF::Image image;
        // An empty file ends here, before a sampler or texture is appended, so no unused entries
        // stay behind.
        if (!GLTFModelWG_TextureConverter::SetImageUri(path, image)) {
            return;
        }
        imageId = myDocument.images.Append(std::move(image), Microsoft::glTF::AppendIdPolicy::GenerateOnEmpty).id;
    }

    Microsoft::glTF::Texture gltfTexture;
    gltfTexture.source = imageId;
    // The sampler is made for this texture alone, so two textures may share an image and still
    // wrap or filter differently.
    gltfTexture.sampler = GLTFModelWG_TextureConverter::CreateSampler(texture.Parameters(), myDocument);
    const std::string textureId =
        myDocument.textures.Append(std::move(gltfTexture), Microsoft::glTF::AppendIdPolicy::GenerateOnEmpty).id;

    if (auto* slot = SlotOf(texture.Type(), myMaterial)) {
        // A later texture of the same type replaces the index set by an earlier one.
        slot->index = textureId;
        // Selects the first set of texture coordinates, TEXCOORD_0 in the primitive's attributes.
        slot->texCoord = 0;
    }
}

}
}
