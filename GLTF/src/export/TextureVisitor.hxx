#ifndef ORBEL_TEXTUREVISITOR_HXX
#define ORBEL_TEXTUREVISITOR_HXX

#include <ModelData_TextureVisitor.hxx>

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// Visits the textures of one set for one material; only file textures are written.
class TextureVisitor : public ModelData_TextureVisitor
{
public:
    TextureVisitor(Microsoft::glTF::Document& document, Microsoft::glTF::Material& material);
    ~TextureVisitor() override;

    void operator()(const ModelData_Texture& texture) override;
    void operator()(const ModelData_FileTexture& texture) override;

private:
    Microsoft::glTF::Document& document;
    Microsoft::glTF::Material& material;
};

}
}

#endif
