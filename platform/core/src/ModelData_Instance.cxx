/*
 * Places a part or an assembly in a scene by pairing a reference to it with a transformation. The
 * rule that an instance never refers to another instance is enforced here, in both the constructor
 * and SetReference, so code that writes to the implementation directly bypasses it. Reading a null
 * instance gives default values, while changing one throws.
 */
#include "ModelData_Instance.hxx"

#include "ModelData_InstanceImpl.hxx"

#include <stdexcept>

namespace orbel {

namespace {

char theTypeTag;

// An instance places an assembly or a part, never another instance.
void CheckReference(const ModelData_SceneGraphElement& reference)
{
    // TypeId is answered by the implementation, so an instance passed as a plain scene graph
    // element is still recognised.
    if (reference.TypeId() == ModelData_Instance::GetTypeId()) {
        throw std::invalid_argument("An instance cannot reference an instance");
    }
}

}

ModelData_Instance::ModelData_Instance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name)
    : ModelData_Instance(new internal::ModelData_InstanceImpl(name))
{
    // If this throws, the delegated constructor has already finished, so the destructor runs and
    // releases the new implementation.
    CheckReference(reference);
    InstanceImpl()->SetReference(reference);
}

ModelData_Instance::ModelData_Instance(internal::ModelData_InstanceImpl* impl) noexcept
    : ModelData_SceneGraphElement(impl)
{ }

internal::ModelData_InstanceImpl* ModelData_Instance::InstanceImpl() const
{
    return static_cast<internal::ModelData_InstanceImpl*>(ModifiableImpl());
}

ModelData_SceneGraphElement ModelData_Instance::Reference() const
{
    return IsNull() ? ModelData_SceneGraphElement() : InstanceImpl()->Reference();
}

void ModelData_Instance::SetReference(const ModelData_SceneGraphElement& reference)
{
    // Fetched first, so a null instance is reported before a bad reference. A rejected reference
    // leaves the earlier one in place.
    internal::ModelData_InstanceImpl* impl = InstanceImpl();
    CheckReference(reference);
    impl->SetReference(reference);
}

ModelData_Transformation ModelData_Instance::Transformation() const
{
    // The null test is needed because InstanceImpl throws on a null handle.
    return IsNull() ? ModelData_Transformation() : InstanceImpl()->Transformation();
}

void ModelData_Instance::SetTransformation(const ModelData_Transformation& transformation)
{
    InstanceImpl()->SetTransformation(transformation);
}

Base_TypeId ModelData_Instance::GetTypeId()
{
    return Base_TypeId(&theTypeTag);
}

ModelData_Instance ModelData_Instance::Cast(const ModelData_BaseObject& object)
{
    return ModelData_Instance(object.Impl<internal::ModelData_InstanceImpl>());
}

}
