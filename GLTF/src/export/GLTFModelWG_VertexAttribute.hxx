#ifndef ORBEL_GLTFMODELWG_VERTEXATTRIBUTE_HXX
#define ORBEL_GLTFMODELWG_VERTEXATTRIBUTE_HXX

#include "GLTFModelWG_PrimitiveContext.hxx"

#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <Standard_Handle.hxx>

#include <gltfkit/GLTF.hxx>

#include <draco/attributes/geometry_attribute.h>

#include <array>
#include <cstddef>
#include <vector>

namespace orbel {
namespace internal {

// One vertex attribute that a triangle set is written with: its semantic, the
// record member that keeps its accessor, its accessor and Draco types, and how
// its values are taken from a face set. Rows() drives the plain and the Draco
// path and the mesh primitives alike.
class GLTFModelWG_VertexAttribute
{
public:
    using FaceSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>;
    // The values of the first `vertices` vertices of a drawable face set, as
    // many floats to a vertex as the accessor type has components; empty when
    // the set has none to write.
    using ValuesFunction = std::vector<float> (*)(const FaceSet& faceSet, size_t vertices, double lengthDivisor);

    const char* semantic;
    Base_CoreString GLTFModelWG_PrimitiveContext::*accessorId;
    Microsoft::glTF::AccessorType type;
    draco::GeometryAttribute::Type dracoType;
    // glTF requires bounds on this accessor, also when Draco holds its values.
    bool requiresBounds;
    ValuesFunction values;

    static constexpr size_t Count = 4;
    // POSITION first, then NORMAL, COLOR_0 and TEXCOORD_0: the order of the
    // accessors and of the Draco attributes of a set.
    static const std::array<GLTFModelWG_VertexAttribute, Count>& Rows();

    size_t Components() const;
};

}
}

#endif
