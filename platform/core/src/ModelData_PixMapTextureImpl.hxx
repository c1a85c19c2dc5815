/*
 * Declares the pixmap texture implementation, which adds no data to the texture base and just
 * overrides its hooks for type id, copying, visiting and comparison.
 */
#ifndef ORBEL_MODELDATA_PIXMAPTEXTUREIMPL_HXX
#define ORBEL_MODELDATA_PIXMAPTEXTUREIMPL_HXX

#include "ModelData_PixMapTexture.hxx"
#include "ModelData_TextureImpl.hxx"

namespace orbel {
namespace internal {

class ModelData_PixMapTextureImpl : public ModelData_TextureImpl
{
public:
    Base_TypeId TypeId() const override { return ModelData_PixMapTexture::GetTypeId(); }
    ModelData_TextureImpl* Construct() const override;
    void Accept(ModelData_TextureVisitor& visitor) const override;
    bool operator==(const ModelData_TextureImpl& other) const override;
};

}
}

#endif
