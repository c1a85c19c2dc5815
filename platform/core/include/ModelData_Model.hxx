#ifndef ORBEL_MODELDATA_MODEL_HXX
#define ORBEL_MODELDATA_MODEL_HXX

#include "Base_AngleUnit.hxx"
#include "Base_LengthUnit.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_SceneGraphElement.hxx"

#include <vector>

namespace orbel {

namespace internal {
class ModelData_ModelImpl;
}

// Handle on a product model: its root elements and the units of the file it
// came from. The default constructor makes a new empty model.
class ModelData_Model : public ModelData_BaseObject
{
public:
    // Walks the scene graph; enter operations decide whether the walk goes
    // below the element.
    class ElementVisitor
    {
    public:
        virtual ~ElementVisitor() = default;
        virtual void operator()(const ModelData_Part&) { }
        virtual bool VisitEnter(const ModelData_Instance&) { return true; }
        virtual bool VisitEnter(const ModelData_Assembly&) { return true; }
        virtual void VisitLeave(const ModelData_Instance&) { }
        virtual void VisitLeave(const ModelData_Assembly&) { }
    };

    explicit ModelData_Model(const Base_UTF16String& name = {});

    // No root element.
    bool IsEmpty() const;

    // Appends a root; a null element is ignored.
    void AddRoot(const ModelData_SceneGraphElement& root);
    std::vector<ModelData_SceneGraphElement> Roots() const;

    // The roots in order, depth first; a shared element is visited once per
    // occurrence. An exception from the visitor ends the walk.
    void Accept(ElementVisitor& visitor) const;

    void SetOriginalUnits(Base_LengthUnit lengthUnit, Base_AngleUnit angleUnit);
    Base_LengthUnit OriginalLengthUnit() const;
    Base_AngleUnit OriginalAngleUnit() const;

    static Base_TypeId GetTypeId();

private:
    internal::ModelData_ModelImpl* ModelImpl() const;
};

}

#endif
