#ifndef ORBEL_MODELDATA_ELEMENTTARGET_HXX
#define ORBEL_MODELDATA_ELEMENTTARGET_HXX

#include "ModelData_Assembly.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_SceneGraphElement.hxx"

#include <Standard_Transient.hxx>

namespace orbel {

// Carries an element that the model builder created.
class ModelData_ElementTarget : public Standard_Transient
{
public:
    explicit ModelData_ElementTarget(const ModelData_SceneGraphElement& element)
        : myElement(element)
    { }

    const ModelData_SceneGraphElement& Element() const { return myElement; }
    // Each null when the element is of another kind.
    ModelData_Instance Instance() const { return ModelData_Instance::Cast(myElement); }
    ModelData_Assembly Assembly() const { return ModelData_Assembly::Cast(myElement); }
    ModelData_Part Part() const { return ModelData_Part::Cast(myElement); }

private:
    ModelData_SceneGraphElement myElement;
};

}

#endif
