#ifndef ORBEL_MODELDATA_ASSEMBLY_HXX
#define ORBEL_MODELDATA_ASSEMBLY_HXX

#include "ModelData_Instance.hxx"
#include "ModelData_SceneGraphElement.hxx"
#include "ModelData_Transformation.hxx"

#include <cstddef>

namespace orbel {

namespace internal {
class ModelData_AssemblyImpl;
}

// An element whose children are instances, in order. Null by default.
class ModelData_Assembly : public ModelData_SceneGraphElement
{
public:
    ModelData_Assembly() noexcept = default;
    explicit ModelData_Assembly(const Base_UTF16String& name);

    // Appends the instance; a null instance is ignored.
    void AddInstance(const ModelData_Instance& instance);
    // Makes a new instance of the element and appends it.
    ModelData_Instance AddInstance(const ModelData_SceneGraphElement& element,
                                   const ModelData_Transformation& transformation = {},
                                   const Base_UTF16String& name = {});

    size_t NumberOfInstances() const;
    // Throws std::out_of_range past the end.
    ModelData_Instance Instance(size_t i) const;

    static Base_TypeId GetTypeId();
    static ModelData_Assembly Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_Assembly(internal::ModelData_AssemblyImpl* impl) noexcept;
    internal::ModelData_AssemblyImpl* AssemblyImpl() const;
};

}

#endif
