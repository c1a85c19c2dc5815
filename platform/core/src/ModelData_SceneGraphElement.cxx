/*
 * Gives scene graph elements their common attributes: appearance, properties and PMI. Reading a
 * null element returns a substitute value without touching an implementation, while the setters
 * obtain the object through ModifiableImpl() and forward to it.
 */
#include "ModelData_SceneGraphElement.hxx"

#include "ModelData_SceneGraphElementImpl.hxx"

namespace orbel {

namespace {

internal::ModelData_SceneGraphElementImpl* ElementImpl(const ModelData_SceneGraphElement& element)
{
    return static_cast<internal::ModelData_SceneGraphElementImpl*>(element.Impl());
}

}

ModelData_SceneGraphElement::ModelData_SceneGraphElement(internal::ModelData_SceneGraphElementImpl* impl) noexcept
    : ModelData_BaseObject(impl)
{ }

ModelData_Appearance ModelData_SceneGraphElement::Appearance() const
{
    return IsNull() ? ModelData_Appearance() : ElementImpl(*this)->Appearance();
}

void ModelData_SceneGraphElement::SetAppearance(const ModelData_Appearance& appearance)
{
    static_cast<internal::ModelData_SceneGraphElementImpl*>(ModifiableImpl())->SetAppearance(appearance);
}

ModelData_PropertyTable ModelData_SceneGraphElement::Properties() const
{
    // The null element yields a null table here, because ModelData_PropertyTable() would allocate
    // a real, empty one. Callers can therefore get a null table and should use calls that accept
    // one, such as IsEmpty() or Accept().
    return IsNull() ? ModelData_PropertyTable::Cast(ModelData_BaseObject()) : ElementImpl(*this)->Properties();
}

void ModelData_SceneGraphElement::AddProperties(const ModelData_PropertyTable& properties)
{
    // Appends to what the element already has and replaces nothing, so adding one table twice
    // leaves each of its entries twice.
    static_cast<internal::ModelData_SceneGraphElementImpl*>(ModifiableImpl())->AddProperties(properties);
}

ModelData_PMITable ModelData_SceneGraphElement::PMI() const
{
    return IsNull() ? ModelData_PMITable() : ElementImpl(*this)->PMI();
}

void ModelData_SceneGraphElement::SetPMI(const ModelData_PMITable& pmi)
{
    static_cast<internal::ModelData_SceneGraphElementImpl*>(ModifiableImpl())->SetPMI(pmi);
}

ModelData_SceneGraphElement ModelData_SceneGraphElement::Cast(const ModelData_BaseObject& object)
{
    return ModelData_SceneGraphElement(object.Impl<internal::ModelData_SceneGraphElementImpl>());
}

}
