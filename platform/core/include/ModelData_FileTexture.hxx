#ifndef ORBEL_MODELDATA_FILETEXTURE_HXX
#define ORBEL_MODELDATA_FILETEXTURE_HXX

#include "ModelData_Texture.hxx"

namespace orbel {

namespace internal {
class ModelData_FileTextureImpl;
}

// A texture whose image is a file.
class ModelData_FileTexture : public ModelData_Texture
{
public:
    // A new file texture without a path.
    ModelData_FileTexture();
    // Takes a reference on the object; the last handle deletes it.
    explicit ModelData_FileTexture(internal::ModelData_FileTextureImpl* impl) noexcept;

    Base_UTF16String FilePath() const;
    void SetFilePath(const Base_UTF16String& path);

    static Base_TypeId GetTypeId();
    static ModelData_FileTexture Cast(const ModelData_BaseObject& object);

private:
    internal::ModelData_FileTextureImpl* FileImpl() const;
};

}

#endif
