#ifndef ORBEL_MODELDATA_TEXTUREVISITOR_HXX
#define ORBEL_MODELDATA_TEXTUREVISITOR_HXX

namespace orbel {

class ModelData_FileTexture;
class ModelData_Texture;

// Receives each texture of a set by its kind.
class ModelData_TextureVisitor
{
public:
    virtual ~ModelData_TextureVisitor() = default;
    // Textures that are not file textures.
    virtual void operator()(const ModelData_Texture&) { }
    virtual void operator()(const ModelData_FileTexture&) { }
};

}

#endif
