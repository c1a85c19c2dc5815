#ifndef ORBEL_GLTFMODELG_TRANSFORMATIONCONVERTER_HXX
#define ORBEL_GLTFMODELG_TRANSFORMATIONCONVERTER_HXX

#include "ModelData_Transformation.hxx"

#include <gltfkit/GLTF.hxx>

#include <vector>

namespace orbel {
namespace internal {

// Node placements on import: they are composed along a part's node chain and baked
// into its vertices rather than given to instances.
class GLTFModelG_TransformationConverter
{
public:
    // Row-major 4x4 matrices acting on column vectors; row 3 stays (0, 0, 0, 1).
    struct RawTrsf
    {
        using Matrix = double[4][4];
        // For normals: the inverse transpose of the position's linear part, up to
        // a positive factor (normals are made unit length after it); no translation.
        Matrix normal;
        // For positions, with the translation in model units.
        Matrix position;
    };

    // Puts the node's rotation and scaled translation into the transformation;
    // true when the node has any transformation at all. A rotation that would
    // give non-finite values is not set.
    static bool Convert(const Microsoft::glTF::Node& node, ModelData_Transformation& transformation, double scale);

    // The composed placement of a chain of nodes, root first.
    static RawTrsf Accumulate(const std::vector<const Microsoft::glTF::Node*>& stack, double scale);

    // The steps of Accumulate, for callers that keep the placements of a chain's
    // prefixes: start from the identity, compose the nodes root first (position <-
    // position * the node's placement), and finish with the normal matrix.
    static void SetIdentity(RawTrsf::Matrix position);
    static void Compose(RawTrsf::Matrix position, const Microsoft::glTF::Node& node, double scale);
    static RawTrsf Finish(const RawTrsf::Matrix position);

    // True when the placement mirrors, so that baked triangles must turn round.
    static bool IsMirroring(const RawTrsf::Matrix& matrix);
};

}
}

#endif
