#ifndef ORBEL_GLTFMODELG_NODESTACK_HXX
#define ORBEL_GLTFMODELG_NODESTACK_HXX

#include "GLTFModelG_TransformationConverter.hxx"

#include <gltfkit/GLTF.hxx>

#include <cstddef>
#include <vector>

namespace orbel {
namespace internal {

// The nodes from the scene root down to the node being converted, with the composed
// placement of each prefix. A prefix's placement is composed once per visit of its
// node, when a part at or below it first asks, so parts deep in a tree or under one
// parent do not compose the whole chain each.
class GLTFModelG_NodeStack
{
public:
    explicit GLTFModelG_NodeStack(double lengthScale);

    void Push(const Microsoft::glTF::Node& node);
    void Pop();
    size_t Size() const { return myLevels.size(); }

    // The position matrix of the whole stack's placement, as Accumulate gives it;
    // valid until the next change of the stack.
    const GLTFModelG_TransformationConverter::RawTrsf::Matrix& Position();

private:
    struct Level
    {
        const Microsoft::glTF::Node* node;
        // The placement from the root down to this node; valid below myComposed.
        GLTFModelG_TransformationConverter::RawTrsf::Matrix position;
    };

    std::vector<Level> myLevels;
    size_t myComposed = 0;
    // The placement of the empty stack.
    GLTFModelG_TransformationConverter::RawTrsf::Matrix myIdentity;
    double myLengthScale;
};

}
}

#endif
