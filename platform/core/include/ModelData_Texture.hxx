/*
 * Gives access to a texture's type and sampling parameters through a handle to an implementation
 * object.
 */
#ifndef ORBEL_MODELDATA_TEXTURE_HXX
#define ORBEL_MODELDATA_TEXTURE_HXX

#include "ModelData_BaseObject.hxx"
#include "ModelData_TextureParameters.hxx"
#include "ModelData_TextureType.hxx"

namespace orbel {

namespace internal {
class ModelData_TextureImpl;
}

// Base handle of textures; null by default.
class ModelData_Texture : public ModelData_BaseObject
{
public:
    ModelData_Texture() noexcept = default;

    ModelData_TextureType Type() const;
    void SetType(ModelData_TextureType type);

    ModelData_TextureParameters Parameters() const;
    void SetParameters(const ModelData_TextureParameters& parameters);

    static ModelData_Texture Cast(const ModelData_BaseObject& object);

protected:
    friend class internal::ModelData_TextureImpl;
    // Protected, so outside code cannot wrap a raw implementation pointer; derived handles and the
    // befriended implementation class can.
    explicit ModelData_Texture(internal::ModelData_TextureImpl* impl) noexcept;
};

}

#endif
