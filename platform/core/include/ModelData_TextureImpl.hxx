#ifndef ORBEL_MODELDATA_TEXTUREIMPL_HXX
#define ORBEL_MODELDATA_TEXTUREIMPL_HXX

#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_Texture.hxx"
#include "ModelData_TextureParameters.hxx"
#include "ModelData_TextureType.hxx"
#include "ModelData_TextureVisitor.hxx"

namespace orbel {
namespace internal {

class ModelData_TextureImpl : public ModelData_BaseObjectImpl
{
public:
    // A new implementation object with the same values.
    virtual ModelData_TextureImpl* Construct() const = 0;
    // Hands this texture to the visitor operation of its kind.
    virtual void Accept(ModelData_TextureVisitor& visitor) const = 0;
    // Value equality: kind, type, parameters and the kind's own data.
    virtual bool operator==(const ModelData_TextureImpl& other) const = 0;

    ModelData_TextureType Type() const noexcept { return myType; }
    void SetType(ModelData_TextureType type) noexcept { myType = type; }

    const ModelData_TextureParameters& Parameters() const noexcept { return myParameters; }
    void SetParameters(const ModelData_TextureParameters& parameters) noexcept { myParameters = parameters; }

protected:
    // A handle that shares this texture.
    ModelData_Texture SharedHandle() const;

    bool HasSameTextureValues(const ModelData_TextureImpl& other) const noexcept
    {
        return myType == other.myType && myParameters == other.myParameters;
    }

private:
    ModelData_TextureType myType = ModelData_TT_Undefined;
    ModelData_TextureParameters myParameters;
};

}
}

#endif
