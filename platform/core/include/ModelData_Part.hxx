#ifndef ORBEL_MODELDATA_PART_HXX
#define ORBEL_MODELDATA_PART_HXX

#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_Representation.hxx"
#include "ModelData_RepresentationMask.hxx"
#include "ModelData_SceneGraphElement.hxx"

#include <cstddef>

namespace orbel {

namespace internal {
class ModelData_PartImpl;
}

// A leaf of the scene graph holding representations. Null by default.
class ModelData_Part : public ModelData_SceneGraphElement
{
public:
    ModelData_Part() noexcept = default;
    explicit ModelData_Part(const Base_UTF16String& name);

    // Kept in order; a null representation is ignored.
    void AddRepresentation(const ModelData_Representation& representation);

    size_t NumberOfRepresentations() const;
    // Throws std::out_of_range past the end.
    ModelData_Representation Representation(size_t i) const;

    // The first poly representation when the mask asks for polygonal data,
    // else null.
    ModelData_PolyRepresentation PolyRepresentation(ModelData_RepresentationMask mask) const;

    static Base_TypeId GetTypeId();
    static ModelData_Part Cast(const ModelData_BaseObject& object);

private:
    friend class internal::ModelData_PartImpl;
    explicit ModelData_Part(internal::ModelData_PartImpl* impl) noexcept;
    internal::ModelData_PartImpl* PartImpl() const;
};

}

#endif
