/*
 * Lets callers build and read an ordered list of instances through a shared handle. Adding to a
 * null assembly throws, while counting its instances gives 0.
 */
#include "ModelData_Assembly.hxx"

#include "ModelData_AssemblyImpl.hxx"

#include <stdexcept>

namespace orbel {

namespace {
char theTypeTag;
}

ModelData_Assembly::ModelData_Assembly(const Base_UTF16String& name)
    : ModelData_Assembly(new internal::ModelData_AssemblyImpl(name))
{ }

ModelData_Assembly::ModelData_Assembly(internal::ModelData_AssemblyImpl* impl) noexcept
    : ModelData_SceneGraphElement(impl)
{ }

internal::ModelData_AssemblyImpl* ModelData_Assembly::AssemblyImpl() const
{
    return static_cast<internal::ModelData_AssemblyImpl*>(ModifiableImpl());
}

void ModelData_Assembly::AddInstance(const ModelData_Instance& instance)
{
    // Fetched before the argument is tested, so a null assembly throws even when the instance is
    // null too. A null instance is otherwise ignored.
    internal::ModelData_AssemblyImpl* impl = AssemblyImpl();
    if (!instance.IsNull()) {
        impl->AddInstance(instance);
    }
}

ModelData_Instance ModelData_Assembly::AddInstance(const ModelData_SceneGraphElement& element,
                                                   const ModelData_Transformation& transformation,
                                                   const Base_UTF16String& name)
{
    internal::ModelData_AssemblyImpl* impl = AssemblyImpl();
    // Throws if element is itself an instance, in which case nothing is added.
    ModelData_Instance instance(element, name);
    instance.SetTransformation(transformation);
    impl->AddInstance(instance);
    // The returned handle shares its implementation with the stored one, so a later
    // SetTransformation on it also moves the instance in the assembly.
    return instance;
}

size_t ModelData_Assembly::NumberOfInstances() const
{
    return IsNull() ? 0 : AssemblyImpl()->Instances().size();
}

ModelData_Instance ModelData_Assembly::Instance(size_t i) const
{
    // With two instances, 0 and 1 are valid and 2 throws. A null assembly counts 0, so every index
    // throws here.
    if (i >= NumberOfInstances()) {
        throw std::out_of_range("Instance index out of range");
    }
    return AssemblyImpl()->Instances()[i];
}

Base_TypeId ModelData_Assembly::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_Assembly ModelData_Assembly::Cast(const ModelData_BaseObject& object)
{
    return ModelData_Assembly(object.Impl<internal::ModelData_AssemblyImpl>());
}

}
