/*
 * Builds a model's scene graph from a stream of enter and leave calls made by a traversal. The
 * create methods only make detached elements; an element joins the graph when it is entered, below
 * whatever frame is then on top of the stack, or as a root if the stack is empty. Enter and leave
 * calls must nest strictly. A counter of open frames that are not new suppresses attaching inside
 * subtrees that already exist.
 */
#include "ModelG_ModelBuilder.hxx"

#include <stdexcept>

namespace orbel {

namespace {

Base_UTF16String ToName(const TCollection_ExtendedString& name)
{
    return Base_UTF16String(name);
}

// Adds an element under an assembly: an instance as it is, anything else
// through a new unnamed instance with an identity placement.
void AttachToAssembly(ModelData_Assembly& assembly, const ModelData_SceneGraphElement& element)
{
    // The cast gives null for other kinds of element, and so picks the overload to call.
    ModelData_Instance instance = ModelData_Instance::Cast(element);
    if (instance.IsNull()) {
        assembly.AddInstance(element);
    } else {
        assembly.AddInstance(instance);
    }
}

}

ModelG_ModelBuilder::ModelG_ModelBuilder(ModelData_Model& model)
    : myModel(model)
{ }

opencascade::handle<ModelData_ElementTarget> ModelG_ModelBuilder::CreateInstance(const TCollection_ExtendedString& name)
{
    // The instance starts without a reference; the first element entered below it supplies one.
    return new ModelData_ElementTarget(ModelData_Instance(ModelData_SceneGraphElement(), ToName(name)));
}

opencascade::handle<ModelData_ElementTarget> ModelG_ModelBuilder::CreateAssembly(const TCollection_ExtendedString& name)
{
    return new ModelData_ElementTarget(ModelData_Assembly(ToName(name)));
}

opencascade::handle<ModelData_ElementTarget> ModelG_ModelBuilder::CreatePart(const TCollection_ExtendedString& name)
{
    return new ModelData_ElementTarget(ModelData_Part(ToName(name)));
}

void ModelG_ModelBuilder::VisitEnterInstance(const opencascade::handle<ModelData_ElementTarget>& target, bool isNew)
{
    Enter(target, Kind::Instance, isNew);
}

void ModelG_ModelBuilder::VisitEnterAssembly(const opencascade::handle<ModelData_ElementTarget>& target, bool isNew)
{
    Enter(target, Kind::Assembly, isNew);
}

void ModelG_ModelBuilder::VisitEnterPart(const opencascade::handle<ModelData_ElementTarget>& target, bool isNew)
{
    Enter(target, Kind::Part, isNew);
}

void ModelG_ModelBuilder::VisitLeaveInstance()
{
    Leave(Kind::Instance);
}

void ModelG_ModelBuilder::VisitLeaveAssembly()
{
    Leave(Kind::Assembly);
}

void ModelG_ModelBuilder::VisitLeavePart()
{
    Leave(Kind::Part);
}

bool ModelG_ModelBuilder::IsAtRoot() const
{
    return myFrames.empty();
}

// By the element's type, so that no handle is copied to find it out.
bool ModelG_ModelBuilder::IsOfKind(const ModelData_ElementTarget& target, Kind kind)
{
    const Base_TypeId type = target.Element().TypeId();
    switch (kind) {
    case Kind::Instance:
        return type == ModelData_Instance::GetTypeId();
    case Kind::Assembly:
        return type == ModelData_Assembly::GetTypeId();
    case Kind::Part:
        return type == ModelData_Part::GetTypeId();
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// Checks come first, then attaching, then the push, so a call that throws leaves the stack and the
// counter unchanged.
void ModelG_ModelBuilder::Enter(const opencascade::handle<ModelData_ElementTarget>& target, Kind kind, bool isNew)
{
    if (target.IsNull() || !IsOfKind(*target, kind)) {
        throw std::invalid_argument("The model builder was given no element of the entered kind");
    }
    // Below an element met again nothing is attached: its subtree exists.
    if (myNumberOfSharedFrames == 0) {
        // Must run before the push, because Attach takes the top frame as the parent. An element
        // met again is itself attached at its new place, since the counter rises only afterwards.
        Attach(target->Element());
    }
    myFrames.push_back({target, kind, isNew});
    if (!isNew) {
        ++myNumberOfSharedFrames;
    }
}

void ModelG_ModelBuilder::Leave(Kind kind)
{
    if (myFrames.empty() || myFrames.back().ElementKind != kind) {
        throw std::logic_error("The model builder left an element it had not entered");
    }
    // Mirrors the increment in Enter, and reads the frame before it is popped. Once the outermost
    // shared frame is left, attaching resumes.
    if (!myFrames.back().IsNew) {
        --myNumberOfSharedFrames;
    }
    myFrames.pop_back();
}

// Finds the assembly that is to take the element. A root needs none, an assembly frame supplies
// itself, and an instance frame goes through its reference.
void ModelG_ModelBuilder::Attach(const ModelData_SceneGraphElement& element)
{
    if (myFrames.empty()) {
        myModel.AddRoot(element);
        return;
    }
    const Frame& top = myFrames.back();
    ModelData_Assembly assembly;
    if (top.ElementKind != Kind::Instance) {
        assembly = top.Target->Assembly();
    } else {
        ModelData_Instance instance = top.Target->Instance();
        const ModelData_SceneGraphElement reference = instance.Reference();
        const bool elementIsInstance = element.TypeId() == ModelData_Instance::GetTypeId();
        if (reference.IsNull() && !elementIsInstance) {
            // A part or assembly entered first below an instance becomes its reference directly,
            // with no assembly in between.
            instance.SetReference(element);
            return;
        }
        if (reference.IsNull()) {
            // An instance never references an instance: one goes in between.
            instance.SetReference(ModelData_Assembly(instance.Name()));
        }
        // Reads the reference afresh, since the step above may just have set it. Further elements
        // below the same instance join this assembly.
        assembly = ModelData_Assembly::Cast(instance.Reference());
    }
    // Happens, for example, when the instance already references a part, which cannot hold
    // children.
    if (assembly.IsNull()) {
        throw std::logic_error("The model builder cannot attach an element below a part");
    }
    AttachToAssembly(assembly, element);
}

}
