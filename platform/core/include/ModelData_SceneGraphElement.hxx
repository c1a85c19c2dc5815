#ifndef ORBEL_MODELDATA_SCENEGRAPHELEMENT_HXX
#define ORBEL_MODELDATA_SCENEGRAPHELEMENT_HXX

#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_PropertyTable.hxx"

namespace orbel {

class ModelData_PMITable;

namespace internal {
class ModelData_SceneGraphElementImpl;
}

// Base handle of assemblies, instances and parts; null by default.
class ModelData_SceneGraphElement : public ModelData_BaseObject
{
public:
    ModelData_SceneGraphElement() noexcept = default;

    // Null when none was set.
    ModelData_Appearance Appearance() const;
    void SetAppearance(const ModelData_Appearance& appearance);

    // The element's own table; null when nothing was added.
    ModelData_PropertyTable Properties() const;
    // Appends a copy of every property of the table, in order.
    void AddProperties(const ModelData_PropertyTable& properties);

    // Null when none was set.
    ModelData_PMITable PMI() const;
    void SetPMI(const ModelData_PMITable& pmi);

    static ModelData_SceneGraphElement Cast(const ModelData_BaseObject& object);

protected:
    explicit ModelData_SceneGraphElement(internal::ModelData_SceneGraphElementImpl* impl) noexcept;
};

}

#endif
