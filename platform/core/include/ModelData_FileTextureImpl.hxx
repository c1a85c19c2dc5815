#ifndef ORBEL_MODELDATA_FILETEXTUREIMPL_HXX
#define ORBEL_MODELDATA_FILETEXTUREIMPL_HXX

#include "ModelData_TextureImpl.hxx"

namespace orbel {
namespace internal {

class ModelData_FileTextureImpl : public ModelData_TextureImpl
{
public:
    ModelData_FileTextureImpl() = default;
    ~ModelData_FileTextureImpl() override;

    Base_TypeId TypeId() const override;
    ModelData_TextureImpl* Construct() const override;
    void Accept(ModelData_TextureVisitor& visitor) const override;
    // Type, path and parameters.
    bool operator==(const ModelData_TextureImpl& other) const override;

    const Base_UTF16String& FilePath() const noexcept { return myFilePath; }
    void SetFilePath(const Base_UTF16String& path) { myFilePath = path; }

private:
    Base_UTF16String myFilePath;
};

}
}

#endif
