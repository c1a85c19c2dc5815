/*
 * Builds a copy of a model turned from Z up to Y up, leaving the source model as it is.
 * ModelCopier walks the scene graph from each root and copies children before parents, while
 * TurningCopier turns the points and normals of the shapes. Instance transformations are rewritten
 * by Conjugated so that they fit the turned geometry. One map from source to copy, myCopies,
 * serves all roots and keeps shared objects shared.
 */
#include "ModelAlgo_TransformationApplierImpl.hxx"

#include "Base_HandleHash.hxx"
#include "ModelAlgo_PolyVertexSetCopier.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_Axis1Placement.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_PMITable.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PartImpl.hxx"
#include "ModelData_PolyRepresentation.hxx"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orbel {

namespace {

// The turn from Z up to Y up: (x, y, z) -> (x, z, -y).
template <class V>
V Turned(const V& v)
{
    // The up vector (0, 0, 1) becomes (0, 1, 0). This is a pure rotation, so lengths and triangle
    // winding are kept and normals can be turned in the same way as points.
    return V(v.X(), v.Z(), -v.Y());
}

class TurningCopier : public internal::ModelAlgo_PolyVertexSetCopier
{
protected:
    ModelData_Point Map(const ModelData_Point& point) const override { return Turned(point); }
    internal::ModelData_BaseVector<float> Map(const internal::ModelData_BaseVector<float>& normal) const override
    {
        return Turned(normal);
    }
};

// R * t * R^-1: the same motion seen in the turned frame. Turning a rotation
// keeps its angle and turns its axis.
ModelData_Transformation Conjugated(const ModelData_Transformation& t)
{
    // For a quarter turn about Z with translation (1, 2, 3), the result is a quarter turn about Y
    // with translation (1, 3, -2). The scale is a single factor for all directions and so carries
    // over unchanged.
    ModelData_XYZ axis;
    double angle = 0.0;
    t.Rotation(axis, angle);
    ModelData_Transformation result;
    // Without a rotation the axis is not used, so no direction is built from it.
    if (angle != 0.0) {
        const ModelData_XYZ turnedAxis = Turned(axis);
        const ModelData_Direction direction(turnedAxis.X(), turnedAxis.Y(), turnedAxis.Z());
        result.SetRotation(ModelData_Axis1Placement(ModelData_Point(), direction), angle);
    }
    result.SetTranslationPart(Turned(t.TranslationPart()));
    result.SetScaleFactor(t.ScaleFactor());
    return result;
}

// Children of an element in the scene graph: an assembly's instances, an
// instance's reference.
std::vector<ModelData_SceneGraphElement> ChildrenOf(const ModelData_SceneGraphElement& element)
{
    // Parts and elements of other kinds have no children here. An instance without a reference
    // adds a null entry, which Copy skips.
    std::vector<ModelData_SceneGraphElement> children;
    if (element.TypeId() == ModelData_Assembly::GetTypeId()) {
        const ModelData_Assembly assembly = ModelData_Assembly::Cast(element);
        for (size_t i = 0; i < assembly.NumberOfInstances(); ++i) {
            children.push_back(assembly.Instance(i));
        }
    } else if (element.TypeId() == ModelData_Instance::GetTypeId()) {
        children.push_back(ModelData_Instance::Cast(element).Reference());
    }
    return children;
}

// Copies a scene graph once per object, so whatever the source shares the
// copy shares too.
class ModelCopier
{
public:
    explicit ModelCopier(const std::shared_ptr<ModelData_RepresentationSelector>& selector)
        : mySelector(selector)
    { }

    // Children are copied before their parents, with an explicit stack so
    // that deep scene graphs need no deep recursion.
    ModelData_SceneGraphElement Copy(const ModelData_SceneGraphElement& root)
    {
        // The flag tells whether the children were already handled. For an assembly with one
        // instance of a part, each is popped first with false, going down, and then with true,
        // going up, so the part is copied first and the assembly last.
        std::vector<std::pair<ModelData_SceneGraphElement, bool>> pending{{root, false}};
        std::unordered_set<ModelData_BaseObject, internal::Base_HandleHash, internal::Base_HandleEqual> entered;
        while (!pending.empty()) {
            auto [element, childrenDone] = std::move(pending.back());
            pending.pop_back();
            // An element reached by a second path, or from an earlier root, is already in the map
            // and is not copied again.
            if (element.IsNull() || myCopies.count(element) != 0) {
                continue;
            }
            if (childrenDone) {
                myCopies.emplace(element, CopyElement(element));
                continue;
            }
            // An element that was entered but has no copy yet is still waiting for its children,
            // so meeting it here means that it lies below itself. Plain sharing does not get this
            // far, as the copy is finished before the second visit.
            if (!entered.insert(element).second) {
                throw std::invalid_argument("the scene graph contains a cycle");
            }
            // Pushed before the children, so that it is popped only after all of them are done.
            pending.emplace_back(element, true);
            for (ModelData_SceneGraphElement& child : ChildrenOf(element)) {
                pending.emplace_back(std::move(child), false);
            }
        }
        return CopyOf(root);
    }

private:
    ModelData_SceneGraphElement CopyOf(const ModelData_SceneGraphElement& element) const
    {
        // Relies on the order kept by Copy: children are in the map when their parent asks for
        // them. A null element is not stored, so a missing reference gives a null copy.
        const auto known = myCopies.find(element);
        return known == myCopies.end() ? ModelData_SceneGraphElement()
                                       : ModelData_SceneGraphElement::Cast(known->second);
    }

    ModelData_SceneGraphElement CopyElement(const ModelData_SceneGraphElement& element)
    {
        ModelData_SceneGraphElement copy;
        const Base_TypeId kind = element.TypeId();
        if (kind == ModelData_Part::GetTypeId()) {
            copy = CopyPart(ModelData_Part::Cast(element));
        } else if (kind == ModelData_Assembly::GetTypeId()) {
            copy = CopyAssembly(ModelData_Assembly::Cast(element));
        } else if (kind == ModelData_Instance::GetTypeId()) {
            copy = CopyInstance(ModelData_Instance::Cast(element));
        } else {
            // Another kind of element gives a null copy, and its data is not carried over.
            return copy;
        }
        CopyElementData(element, copy);
        return copy;
    }

    ModelData_Part CopyPart(const ModelData_Part& part)
    {
        ModelData_Part copy(part.Name());
        // Only the one representation picked by the selector is taken over, and only if it is a
        // poly representation; otherwise the new part has no geometry.
        const ModelData_PolyRepresentation picked =
            ModelData_PolyRepresentation::Cast(part.Impl<internal::ModelData_PartImpl>()->Representation(mySelector));
        if (!picked.IsNull()) {
            copy.AddRepresentation(CopyRepresentation(picked));
        }
        return copy;
    }

    ModelData_Assembly CopyAssembly(const ModelData_Assembly& assembly)
    {
        ModelData_Assembly copy(assembly.Name());
        for (size_t i = 0; i < assembly.NumberOfInstances(); ++i) {
            // Adds the instances in source order, although the stack in Copy handles them from
            // last to first.
            copy.AddInstance(ModelData_Instance::Cast(CopyOf(assembly.Instance(i))));
        }
        return copy;
    }

    ModelData_Instance CopyInstance(const ModelData_Instance& instance)
    {
        ModelData_Instance copy(CopyOf(instance.Reference()), instance.Name());
        // The referenced geometry is turned as well, so the plain transformation would no longer
        // fit. R * t * R^-1 applied to the turned point R * p gives R * (t * p), the turned image
        // of the placed point.
        copy.SetTransformation(Conjugated(instance.Transformation()));
        return copy;
    }

    void CopyElementData(const ModelData_SceneGraphElement& source, ModelData_SceneGraphElement& target)
    {
        target.SetAppearance(source.Appearance());
        if (!source.Properties().IsNull()) {
            // Properties are handed over as they are, while PMI holds graphical shapes and needs a
            // turned copy.
            target.AddProperties(source.Properties());
        }
        if (!source.PMI().IsNull()) {
            target.SetPMI(CopyPMI(source.PMI()));
        }
    }

    ModelData_PolyRepresentation CopyRepresentation(const ModelData_PolyRepresentation& representation)
    {
        return Memoized(representation, [this](const ModelData_PolyRepresentation& source) {
            ModelData_PolyRepresentation copy;
            copy.SetName(source.Name());
            const ModelData_PolyShapeList shapes = source.Get();
            for (size_t i = 0; i < shapes.Size(); ++i) {
                copy.Add(CopyShape(shapes.Element(i)));
            }
            return copy;
        });
    }

    ModelData_PMITable CopyPMI(const ModelData_PMITable& table)
    {
        return Memoized(table, [this](const ModelData_PMITable& source) {
            ModelData_PMITable copy(source.Name());
            for (size_t i = 0; i < source.NumberOfGraphicalElements(); ++i) {
                copy.AddGraphicalElement(CopyShape(source.GraphicalElement(i)));
            }
            return copy;
        });
    }

    ModelData_PolyVertexSet CopyShape(const ModelData_PolyVertexSet& shape)
    {
        return Memoized(shape, [this](const ModelData_PolyVertexSet& source) { return myShapeCopier.Copy(source); });
    }

    // Gives the one copy of an object, making it on first use. This keeps a shape used by two
    // representations, or a table used by two elements, shared in the result.
    template <class T, class MakeCopy>
    T Memoized(const T& source, MakeCopy makeCopy)
    {
        const auto known = myCopies.find(source);
        if (known != myCopies.end()) {
            return T::Cast(known->second);
        }
        T copy = makeCopy(source);
        // Uses a fresh insertion and not the iterator from above, since makeCopy may itself add
        // entries to the map and a rehash invalidates iterators.
        myCopies.emplace(source, copy);
        return copy;
    }

    // A reference to the caller's pointer, which must outlive the copier; in ApplyOYAsAxisNormal
    // it is the function's own argument.
    const std::shared_ptr<ModelData_RepresentationSelector>& mySelector;
    const TurningCopier myShapeCopier;
    std::unordered_map<ModelData_BaseObject, ModelData_BaseObject, internal::Base_HandleHash,
                       internal::Base_HandleEqual>
        myCopies;
};

}

ModelData_Model ModelAlgo_TransformationApplierImpl::ApplyOYAsAxisNormal(
    const ModelData_Model& model, const std::shared_ptr<ModelData_RepresentationSelector>& selector)
{
    ModelData_Model turned(model.Name());
    turned.SetOriginalUnits(model.OriginalLengthUnit(), model.OriginalAngleUnit());
    // One copier for all roots, so that a part used under two of them is copied once.
    ModelCopier copier(selector);
    for (const ModelData_SceneGraphElement& root : model.Roots()) {
        turned.AddRoot(copier.Copy(root));
    }
    return turned;
}

}
