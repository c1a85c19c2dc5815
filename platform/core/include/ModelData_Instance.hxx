#ifndef ORBEL_MODELDATA_INSTANCE_HXX
#define ORBEL_MODELDATA_INSTANCE_HXX

#include "ModelData_SceneGraphElement.hxx"
#include "ModelData_Transformation.hxx"

namespace orbel {

namespace internal {
class ModelData_InstanceImpl;
}

// A placed occurrence of an assembly or a part. Null by default.
class ModelData_Instance : public ModelData_SceneGraphElement
{
public:
    ModelData_Instance() noexcept = default;
    // The reference may be null, an assembly or a part; an instance throws
    // std::invalid_argument.
    explicit ModelData_Instance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name = {});

    ModelData_SceneGraphElement Reference() const;
    void SetReference(const ModelData_SceneGraphElement& reference);

    ModelData_Transformation Transformation() const;
    void SetTransformation(const ModelData_Transformation& transformation);

    static Base_TypeId GetTypeId();
    static ModelData_Instance Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_Instance(internal::ModelData_InstanceImpl* impl) noexcept;
    internal::ModelData_InstanceImpl* InstanceImpl() const;
};

}

#endif
