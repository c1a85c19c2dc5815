#ifndef ORBEL_GLTFMODELWG_SCENEGRAPHCONVERTER_HXX
#define ORBEL_GLTFMODELWG_SCENEGRAPHCONVERTER_HXX

#include "GLTFBase_WriterContext.hxx"
#include "GLTFModelWG_AppearanceStack.hxx"
#include "GLTFModelWG_GeometryMap.hxx"
#include "GLTFModelWG_Helper.hxx"
#include "GLTFModelWG_PropertyTableConverter.hxx"
#include "GLTFModelWG_TransformationConverter.hxx"

#include <GLTF_WriterParameters.hxx>

#include <Base_Allocator.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Representation.hxx>

#include <gltfkit/GLTF.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/container/deque.hpp>

#include <memory>

namespace orbel {
namespace internal {

// Turns the model's scene graph into the node tree of one output document:
// assemblies and parts become nodes, instances hand their placement, name,
// appearance and properties to the node of their element, and every occurrence
// of a shape gets a mesh sharing the shape's accessors.
class GLTFModelWG_SceneGraphConverter
{
public:
    template <class T>
    using Deque = boost::container::deque<T, Base_Allocator<T>>;
    using NodeList = Deque<std::shared_ptr<Microsoft::glTF::Node>>;

    GLTFModelWG_SceneGraphConverter(GLTFBase_WriterContext& context, const GLTF_WriterParameters& parameters);
    ~GLTFModelWG_SceneGraphConverter();

    GLTFModelWG_SceneGraphConverter(const GLTFModelWG_SceneGraphConverter&) = delete;
    GLTFModelWG_SceneGraphConverter& operator=(const GLTFModelWG_SceneGraphConverter&) = delete;

    // The status the geometry pass reports into and takes cancellation from.
    Base_ProgressStatus& ProgressStatus();

    // The geometry pass: converts the shapes of every part once into the geometry
    // map. False when cancelled or when no shape yielded any geometry.
    bool ConvertParts(const GLTFModelWG_PartList& parts);

    void VisitEnter(const ModelData_Instance& instance);
    void VisitLeave(const ModelData_Instance& instance);
    void VisitEnter(const ModelData_Assembly& assembly);
    void VisitLeave(const ModelData_Assembly& assembly);
    void operator()(const ModelData_Part& part);

    // Every node made, in creation order; a node's id is its index here.
    const NodeList& Nodes() const;
    // The root nodes.
    Microsoft::glTF::Scene& Scene();

private:
    Base_UTF16String ElementName(const ModelData_SceneGraphElement& element) const;
    void ConvertPMI(const ModelData_SceneGraphElement& element, const Base_UTF16String& name);
    void ConvertPMIPart(const ModelData_Part& part);
    std::shared_ptr<Microsoft::glTF::Node> CreateNode(const Base_UTF16String& name) const;
    void PushNode(const std::shared_ptr<Microsoft::glTF::Node>& node);
    void PushShapes(const ModelData_PolyShapeList& shapes, const std::shared_ptr<Microsoft::glTF::Node>& node,
                    bool childrenWithMaterial);
    void PopElementNodes();
    void TakeTransformation(Microsoft::glTF::Node& node);
    void TakeProperties(const ModelData_SceneGraphElement& element, Microsoft::glTF::Node& node);
    void AddMesh(const ModelData_PolyVertexSet& shape, Microsoft::glTF::Node& node, bool withMaterial);

    Base_ProgressStatus myProgress;
    GLTFBase_WriterContext* myContext;
    Deque<Microsoft::glTF::Node*> myNodeStack;
    NodeList myNodeList;
    Microsoft::glTF::Scene myScene;
    GLTFModelWG_GeometryMap myGeometryMap;
    GLTFModelWG_AppearanceStack myAppearanceStack;
    const GLTF_WriterParameters* myParameters;
    Deque<TCollection_ExtendedString> myInstanceNames;
    std::shared_ptr<GLTFModelWG_TransformationConverter> myPendingTransformation;
    std::shared_ptr<GLTFModelWG_PropertyTableConverter> myPendingProperties;
    double myLengthDivisor;
    Deque<bool> myWrapperFlags;
    // PMI of the last instance entered, as a part; null when none is pending.
    ModelData_Part myPendingInstancePMIPart;
};

class GLTFModelWG_DracoBatch;

// Converts every triangle and polyline set of a polygonal representation into
// the map, triangle sets through the batch's encodings when there is one; a
// given progress scope advances once per set.
void ConvertPolyShapes(const ModelData_Representation& representation, GLTFModelWG_GeometryMap& geometryMap,
                       GLTFBase_WriterContext& context, double lengthDivisor, const GLTFModelWG_DracoBatch* batch,
                       Base_ProgressScope* progress);

}
}

#endif
