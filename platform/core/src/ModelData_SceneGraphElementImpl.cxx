/*
 * Sets up a scene graph element's state and merges property tables into it, creating the element's
 * own table when the first entries arrive.
 */
#include "ModelData_SceneGraphElementImpl.hxx"

#include "ModelData_PropertyTableImpl.hxx"

namespace orbel {
namespace internal {

ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl(const Base_UTF16String& name)
    : ModelData_BaseObjectImpl(name)
    , myProperties(ModelData_PropertyTable::Cast(ModelData_BaseObject()))
{ }

void ModelData_SceneGraphElementImpl::AddProperties(const ModelData_PropertyTable& properties)
{
    const auto* source = properties.Impl<ModelData_PropertyTableImpl>();
    if (!source || source->IsEmpty()) {
        return;
    }
    if (myProperties.IsNull()) {
        // Entries are copied into a separate table, so later additions to the caller's table do
        // not show up here.
        myProperties = ModelData_PropertyTable();
    }
    myProperties.Impl<ModelData_PropertyTableImpl>()->Append(*source);
}

}
}
