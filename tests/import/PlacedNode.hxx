/*
 * Builds a glTF node from a rotation and an optional translation and scale, which default to no
 * shift and unit size; its other members keep their default-constructed values.
 */
#ifndef ORBEL_TESTS_PLACEDNODE_HXX
#define ORBEL_TESTS_PLACEDNODE_HXX

#include <gltfkit/Node.hxx>

namespace ImportTest {

// A glTF node placed by rotation, translation and scale.
inline Microsoft::glTF::Node PlacedNode(Microsoft::glTF::Quaternion rotation,
                                        Microsoft::glTF::Vector3 translation = {0, 0, 0},
                                        Microsoft::glTF::Vector3 scale = {1, 1, 1})
{
    Microsoft::glTF::Node node;
    node.rotation = rotation;
    node.translation = translation;
    node.scale = scale;
    return node;
}

}

#endif
