#ifndef ORBEL_GLTFMODELWG_TEXTUREVISITOR_HXX
#define ORBEL_GLTFMODELWG_TEXTUREVISITOR_HXX

#include <ModelData_TextureVisitor.hxx>

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// Visits the textures of one set for one material; only file textures are written.
class GLTFModelWG_TextureVisitor : public ModelData_TextureVisitor
{
public:
    GLTFModelWG_TextureVisitor(Microsoft::glTF::Document& document, Microsoft::glTF::Material& material);
    ~GLTFModelWG_TextureVisitor() override;

    void operator()(const ModelData_Texture& texture) override;
    void operator()(const ModelData_FileTexture& texture) override;

private:
    Microsoft::glTF::Document& myDocument;
    Microsoft::glTF::Material& myMaterial;
};

}
}

#endif
