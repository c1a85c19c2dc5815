#ifndef ORBEL_MODELG_MODELBUILDER_HXX
#define ORBEL_MODELG_MODELBUILDER_HXX

#include "ModelData_ElementTarget.hxx"
#include "ModelData_Model.hxx"

#include <Standard_Handle.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstddef>
#include <vector>

namespace orbel {

// Builds a scene graph from a walk of enter and leave calls. Each entered
// element is attached under the innermost open element (or as a root) and
// opened; an element entered again as not new is shared, and nothing is
// attached below it.
class ModelG_ModelBuilder
{
public:
    explicit ModelG_ModelBuilder(ModelData_Model& model);

    // A new element of the kind, not attached to anything yet.
    opencascade::handle<ModelData_ElementTarget> CreateInstance(const TCollection_ExtendedString& name);
    opencascade::handle<ModelData_ElementTarget> CreateAssembly(const TCollection_ExtendedString& name);
    opencascade::handle<ModelData_ElementTarget> CreatePart(const TCollection_ExtendedString& name);

    // A null target or one of another kind throws std::invalid_argument; an
    // element that cannot go where the walk is throws std::logic_error.
    void VisitEnterInstance(const opencascade::handle<ModelData_ElementTarget>& target, bool isNew);
    void VisitEnterAssembly(const opencascade::handle<ModelData_ElementTarget>& target, bool isNew);
    void VisitEnterPart(const opencascade::handle<ModelData_ElementTarget>& target, bool isNew);

    // A leave of another kind than the innermost open element throws
    // std::logic_error.
    void VisitLeaveInstance();
    void VisitLeaveAssembly();
    void VisitLeavePart();

    // No element is open.
    bool IsAtRoot() const;

private:
    enum class Kind
    {
        Instance,
        Assembly,
        Part
    };

    struct Frame
    {
        opencascade::handle<ModelData_ElementTarget> Target;
        Kind ElementKind;
        bool IsNew;
    };

    static bool IsOfKind(const ModelData_ElementTarget& target, Kind kind);
    void Enter(const opencascade::handle<ModelData_ElementTarget>& target, Kind kind, bool isNew);
    void Leave(Kind kind);
    void Attach(const ModelData_SceneGraphElement& element);

    ModelData_Model myModel;
    std::vector<Frame> myFrames;
    size_t myNumberOfSharedFrames = 0;
};

}

#endif
