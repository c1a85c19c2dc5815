#ifndef ORBEL_MODELDATA_TEXTURESET_HXX
#define ORBEL_MODELDATA_TEXTURESET_HXX

#include "ModelData_BaseObject.hxx"
#include "ModelData_Texture.hxx"
#include "ModelData_TextureVisitor.hxx"

#include <cstddef>

namespace orbel {

namespace internal {
class ModelData_TextureSetImpl;
}

// Textures of an appearance, in order. The default constructor makes a new
// empty set.
class ModelData_TextureSet : public ModelData_BaseObject
{
public:
    ModelData_TextureSet();

    // Appends; false for a null texture. A texture may be added twice.
    bool Add(const ModelData_Texture& texture);

    size_t NumberOfTextures() const;
    // Throws std::out_of_range past the end.
    ModelData_Texture Texture(size_t i) const;

    // Each texture in order, by its kind.
    void Accept(ModelData_TextureVisitor& visitor) const;

    static Base_TypeId GetTypeId();
    static ModelData_TextureSet Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_TextureSet(internal::ModelData_TextureSetImpl* impl) noexcept;
    internal::ModelData_TextureSetImpl* SetImpl() const;
};

}

#endif
