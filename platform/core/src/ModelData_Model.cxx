/*
 * Holds the root elements of a scene graph together with its units, and walks the graph depth
 * first for a visitor. Accept() hands each root to a Walker, which dispatches on the element's
 * type id, going from an assembly to its instances and from an instance to the element it
 * references. The getters answer a null model with defaults, while the writing calls go straight
 * to the implementation object.
 */
#include "ModelData_Model.hxx"

#include "ModelData_AssemblyImpl.hxx"
#include "ModelData_InstanceImpl.hxx"
#include "ModelData_ModelImpl.hxx"

namespace orbel {

namespace {

// The address of this variable, not its value, serves as the identity of the type.
char theTypeTag;

// Depth-first walk; recursion depth follows the depth of the scene graph.
class Walker
{
public:
    explicit Walker(ModelData_Model::ElementVisitor& visitor)
        : myVisitor(visitor)
    { }

    void Visit(const ModelData_SceneGraphElement& element)
    {
        // The type ids are compared exactly, and an element that matches none of the three is
        // passed over without a visitor call.
        const Base_TypeId kind = element.TypeId();
        if (kind == ModelData_Part::GetTypeId()) {
            myVisitor(ModelData_Part::Cast(element));
        } else if (kind == ModelData_Assembly::GetTypeId()) {
            VisitAssembly(ModelData_Assembly::Cast(element));
        } else if (kind == ModelData_Instance::GetTypeId()) {
            VisitInstance(ModelData_Instance::Cast(element));
        }
    }

private:
    void VisitAssembly(const ModelData_Assembly& assembly)
    {
        // A false result skips the instances, yet VisitLeave() below still runs, so a visitor that
        // keeps a stack can pop it there in both cases.
        if (myVisitor.VisitEnter(assembly)) {
            const auto* impl = static_cast<const internal::ModelData_AssemblyImpl*>(assembly.Impl());
            for (const ModelData_Instance& instance : impl->Instances()) {
                VisitInstance(instance);
            }
        }
        myVisitor.VisitLeave(assembly);
    }

    void VisitInstance(const ModelData_Instance& instance)
    {
        if (myVisitor.VisitEnter(instance)) {
            // Nothing remembers what was already visited: a part referenced by three instances
            // reaches the visitor three times, each time between the enter and leave calls of its
            // own instance.
            Visit(static_cast<const internal::ModelData_InstanceImpl*>(instance.Impl())->Reference());
        }
        myVisitor.VisitLeave(instance);
    }

    ModelData_Model::ElementVisitor& myVisitor;
};

}

ModelData_Model::ModelData_Model(const Base_UTF16String& name)
    : ModelData_BaseObject(new internal::ModelData_ModelImpl(name))
{ }

internal::ModelData_ModelImpl* ModelData_Model::ModelImpl() const
{
    return static_cast<internal::ModelData_ModelImpl*>(ModifiableImpl());
}

bool ModelData_Model::IsEmpty() const
{
    return IsNull() || ModelImpl()->Roots.empty();
}

void ModelData_Model::AddRoot(const ModelData_SceneGraphElement& root)
{
    // Fetched before the null check, so ModifiableImpl() is called even when the root turns out to
    // be null and is ignored.
    internal::ModelData_ModelImpl* impl = ModelImpl();
    if (!root.IsNull()) {
        impl->Roots.push_back(root);
    }
}

std::vector<ModelData_SceneGraphElement> ModelData_Model::Roots() const
{
    // The caller gets a copy of the list, so adding to or clearing it does not change the model.
    return IsNull() ? std::vector<ModelData_SceneGraphElement>() : ModelImpl()->Roots;
}

void ModelData_Model::Accept(ElementVisitor& visitor) const
{
    if (IsNull()) {
        return;
    }
    Walker walker(visitor);
    for (const ModelData_SceneGraphElement& root : ModelImpl()->Roots) {
        walker.Visit(root);
    }
}

void ModelData_Model::SetOriginalUnits(Base_LengthUnit lengthUnit, Base_AngleUnit angleUnit)
{
    internal::ModelData_ModelImpl* impl = ModelImpl();
    impl->LengthUnit = lengthUnit;
    impl->AngleUnit = angleUnit;
}

Base_LengthUnit ModelData_Model::OriginalLengthUnit() const
{
    return IsNull() ? Base_LU_Undefined : ModelImpl()->LengthUnit;
}

Base_AngleUnit ModelData_Model::OriginalAngleUnit() const
{
    return IsNull() ? Base_AU_Radians : ModelImpl()->AngleUnit;
}

Base_TypeId ModelData_Model::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

}
