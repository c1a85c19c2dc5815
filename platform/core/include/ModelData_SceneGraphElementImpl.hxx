/*
 * Holds a scene-graph element's appearance, property table and PMI table on top of the base data
 * built from its name. The getters return references into the object, so they are valid only while
 * the element lives and show later changes. Appearance and PMI are replaced whole by their
 * setters, whereas properties come in through AddProperties.
 */
#ifndef ORBEL_MODELDATA_SCENEGRAPHELEMENTIMPL_HXX
#define ORBEL_MODELDATA_SCENEGRAPHELEMENTIMPL_HXX

#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_PMITable.hxx"
#include "ModelData_PropertyTable.hxx"

namespace orbel {
namespace internal {

// Data that every scene-graph element carries.
class ModelData_SceneGraphElementImpl : public ModelData_BaseObjectImpl
{
public:
    explicit ModelData_SceneGraphElementImpl(const Base_UTF16String& name);

    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    void SetAppearance(const ModelData_Appearance& appearance) { myAppearance = appearance; }

    const ModelData_PropertyTable& Properties() const noexcept { return myProperties; }
    void AddProperties(const ModelData_PropertyTable& properties);

    const ModelData_PMITable& PMI() const noexcept { return myPMI; }
    void SetPMI(const ModelData_PMITable& pmi) { myPMI = pmi; }

private:
    ModelData_Appearance myAppearance;
    // Null until the first property arrives.
    ModelData_PropertyTable myProperties;
    ModelData_PMITable myPMI;
};

}
}

#endif
