#ifndef ORBEL_GLTFGGEOM_MESHCONVERTER_HXX
#define ORBEL_GLTFGGEOM_MESHCONVERTER_HXX

#include "GLTFBase_ParseState.hxx"
#include "GLTFModelG_TransformationConverter.hxx"

#include "Base_UTF16String.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyVertexSet.hxx"

#include <cstdint>
#include <string>
#include <vector>

namespace orbel {
namespace internal {

// Turns one glTF mesh primitive into a vertex set in model space and model units.
// Reads are checked against the data really there: bad indices or short attributes
// leave that data out rather than reach the model.
class GLTFGGeom_MeshConverter
{
public:
    using Trsf = GLTFModelG_TransformationConverter::RawTrsf;

    explicit GLTFGGeom_MeshConverter(const GLTFBase_ParseState& state);

    // A triangle set for TRIANGLES, a polyline set for LINES, an empty set otherwise.
    ModelData_PolyVertexSet Convert(const Microsoft::glTF::MeshPrimitive& primitive, const Base_UTF16String& name,
                                    const Trsf& trsf, double scale) const;
    ModelData_IndexedTriangleSet ConvertTriangleSet(const Microsoft::glTF::MeshPrimitive& primitive,
                                                    const Base_UTF16String& name, const Trsf& trsf, double scale) const;
    ModelData_PolyLineSet ConvertPolyLineSet(const Microsoft::glTF::MeshPrimitive& primitive,
                                             const Base_UTF16String& name, const Trsf& trsf, double scale) const;

    // Accessor and Draco reads append to the list and say whether there was data.
    bool ReadIndices(const Microsoft::glTF::Accessor& accessor, std::vector<int32_t>& indices) const;
    bool ReadAccessorAsFloats(const Microsoft::glTF::Accessor& accessor, std::vector<float>& values) const;
    // An accessor id that names no accessor throws the kit's GLTFException.
    bool ReadAttribute(const Microsoft::glTF::MeshPrimitive& primitive, const std::string& semantic,
                       std::vector<float>& values, size_t& components) const;
    // One element per point of the decoded mesh.
    bool ReadDracoAttribute(const Microsoft::glTF::MeshPrimitive& primitive, const std::string& semantic,
                            std::vector<float>& values, size_t& components) const;

private:
    bool ReadPositions(const Microsoft::glTF::MeshPrimitive& primitive, const Trsf& trsf, double scale,
                       ModelData_IndexedTriangleSet& set, std::vector<int32_t>& indices) const;
    bool ReadDracoFaces(const Microsoft::glTF::MeshPrimitive& primitive, size_t vertexCount,
                        std::vector<int32_t>& indices) const;
    void ReadNormals(const Microsoft::glTF::MeshPrimitive& primitive, const Trsf& trsf, size_t vertexCount,
                     ModelData_IndexedTriangleSet& set, const std::vector<int32_t>& indices) const;
    void ReadColors(const Microsoft::glTF::MeshPrimitive& primitive, size_t vertexCount,
                    ModelData_IndexedTriangleSet& set, const std::vector<int32_t>& indices) const;
    void ReadUVCoordinates(const Microsoft::glTF::MeshPrimitive& primitive, size_t vertexCount,
                           ModelData_IndexedTriangleSet& set, const std::vector<int32_t>& indices) const;
    bool ReadPolyLines(const Microsoft::glTF::MeshPrimitive& primitive, const Trsf& trsf, double scale,
                       ModelData_PolyLineSet& set) const;
    // The attribute from the Draco mesh, else from its accessor.
    bool ReadAnyAttribute(const Microsoft::glTF::MeshPrimitive& primitive, const std::string& semantic,
                          std::vector<float>& values, size_t& components) const;
    void ApplyMaterial(const Microsoft::glTF::MeshPrimitive& primitive, bool withTextures,
                       ModelData_PolyVertexSet& set) const;

    const GLTFBase_ParseState& myState;
};

}
}

#endif
