#ifndef ORBEL_GLTFMODELWG_TRANSFORMATIONCONVERTER_HXX
#define ORBEL_GLTFMODELWG_TRANSFORMATIONCONVERTER_HXX

#include <ModelData_Transformation.hxx>

#include <gltfkit/GLTF.hxx>

namespace orbel {
namespace internal {

// An instance's placement as the translation, rotation and scale of a node,
// lengths divided by the model units per glTF metre.
class GLTFModelWG_TransformationConverter
{
public:
    GLTFModelWG_TransformationConverter(const ModelData_Transformation& transformation, double divisor);

    // The node's matrix is never written; an identity leaves the node as it is.
    void ApplyTransformation(Microsoft::glTF::Node& node) const;

private:
    ModelData_Transformation myTransformation;
    double myDivisor;
};

}
}

#endif
