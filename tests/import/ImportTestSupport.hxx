/*
 * Turns vertex arrays into small glTF documents, and flattens the model read from a file into
 * parts, vertex sets, corners and triangle counts that a test can compare. MeshData goes into
 * MeshFile, which embeds the binary data in the JSON text it returns; Read takes a path and fills
 * a ReadResult. On the model side Sets builds on Parts, TriangleCount on Sets, and Corners and
 * TriangleCount both reach the stored arrays through FaceSet.
 */
#ifndef ORBEL_TESTS_IMPORTTESTSUPPORT_HXX
#define ORBEL_TESTS_IMPORTTESTSUPPORT_HXX

#include "TestByteBuffer.hxx"
#include "TestGltfJson.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Reader.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelG_WriterHelper.hxx>

#include <gltfkit/GLTF.hxx>

#include <cstdint>
#include <string>
#include <vector>

namespace ImportTest {

using namespace orbel;

// Vertex data of a one-primitive mesh; empty members are left out of the file.
struct MeshData
{
    MeshData(std::vector<float> p = {}, std::vector<uint16_t> i = {}, std::vector<float> n = {})
        : positions(std::move(p))
        , indices(std::move(i))
        , normals(std::move(n))
    { }

    std::vector<float> positions;
    std::vector<uint16_t> indices;
    std::vector<float> normals;
    std::vector<float> uvs;
    std::vector<float> colors; // four components per vertex
    int mode = 4;
    std::string material; // the primitive's material index, as JSON text
};

// A document holding the mesh in one data-URI buffer: accessors 0 POSITION, then
// the indices, normals, texture coordinates and colours that are given.
inline TestGltfJson MeshFile(const MeshData& data, const std::string& nodes = R"([{"mesh":0}])")
{
    TestByteBuffer buffer;
    std::string views;
    std::string accessors;
    std::string attributes;
    std::string indices;
    int next = 0;
    // Adds one buffer view and one accessor per call, so a single number from next serves as the
    // index of both. The accessor gives no offset of its own and starts where its view starts.
    const auto add = [&](size_t offset, size_t length, size_t count, const char* type, int componentType) {
        const std::string id = std::to_string(next++);
        views += std::string(views.empty() ? "" : ",") + R"({"buffer":0,"byteOffset":)" + std::to_string(offset) +
            R"(,"byteLength":)" + std::to_string(length) + "}";
        accessors += std::string(accessors.empty() ? "" : ",") + R"({"bufferView":)" + id + R"(,"componentType":)" +
            std::to_string(componentType) + R"(,"count":)" + std::to_string(count) + R"(,"type":")" + type + "\"}";
        return id;
    };
    const auto attribute = [&](const char* semantic, const std::vector<float>& values, size_t components,
                               const char* type) {
        if (values.empty()) {
            return;
        }
        // The element count is a whole division: nine floats as VEC3 give a byteLength of 36 and a
        // count of 3, so the array length should be a multiple of the components.
        const std::string id =
            add(buffer.Append(values), values.size() * sizeof(float), values.size() / components, type, 5126);
        attributes += std::string(attributes.empty() ? "" : ",") + "\"" + semantic + "\":" + id;
    };
    // The order of these calls fixes the accessor numbers, and an empty member shifts the later
    // ones down: with positions, indices and colours only, the colours get accessor 2.
    attribute("POSITION", data.positions, 3, "VEC3");
    if (!data.indices.empty()) {
        // Three indices give a view of 6 bytes; the next Append pads the buffer to 8, so the
        // floats after them still start on a 4-byte boundary.
        indices = add(buffer.Append(data.indices), data.indices.size() * 2, data.indices.size(), "SCALAR", 5123);
    }
    attribute("NORMAL", data.normals, 3, "VEC3");
    attribute("TEXCOORD_0", data.uvs, 2, "VEC2");
    attribute("COLOR_0", data.colors, 4, "VEC4");

    TestGltfJson file;
    // Size and URI are taken after the last append, so that both cover every view, padding
    // included.
    file.buffers = R"([{"byteLength":)" + std::to_string(buffer.Size()) + R"(,"uri":")" + buffer.DataUri() + "\"}]";
    file.bufferViews = "[" + views + "]";
    file.accessors = "[" + accessors + "]";
    std::string primitive = R"({"attributes":{)" + attributes + "}";
    primitive += indices.empty() ? "" : R"(,"indices":)" + indices;
    // Mode 4, triangles, is the glTF default, so leaving it out keeps the meaning.
    primitive += data.mode == 4 ? "" : R"(,"mode":)" + std::to_string(data.mode);
    primitive += data.material.empty() ? "" : R"(,"material":)" + data.material;
    file.meshes = R"([{"name":"mesh","primitives":[)" + primitive + "}]}]";
    file.nodes = nodes;
    return file;
}

// Every distinct part in walk order.
inline std::vector<ModelData_Part> Parts(const ModelData_Model& model)
{
    ModelG_WriterHelper::PartList entries;
    ModelG_WriterHelper::AccumulateParts(model, ModelData_SceneGraphElementAnyFilter(), entries, true);
    std::vector<ModelData_Part> parts;
    for (const auto& entry : entries) {
        parts.push_back(entry.first);
    }
    return parts;
}

// The vertex sets of every part, fed on first request.
inline std::vector<ModelData_PolyVertexSet> Sets(const ModelData_Model& model)
{
    std::vector<ModelData_PolyVertexSet> sets;
    for (const ModelData_Part& part : Parts(model)) {
        // A part without a polygonal representation adds nothing, so a position in the result need
        // not match the position of its part.
        const ModelData_PolyRepresentation representation = part.PolyRepresentation(ModelData_PolygonalMask);
        if (representation.IsNull()) {
            continue;
        }
        const ModelData_PolyShapeList shapes = representation.Get();
        for (size_t i = 0; i < shapes.Size(); ++i) {
            sets.push_back(shapes.Element(i));
        }
    }
    return sets;
}

// The set must be an indexed triangle set, because the result of the cast is used unchecked;
// TriangleCount tests for that before it calls.
inline opencascade::handle<internal::X3DGeometry3D_IndexedFaceSet> FaceSet(const ModelData_PolyVertexSet& set)
{
    return ModelData_IndexedTriangleSet::Cast(set).Impl<internal::ModelData_IndexedTriangleSetImpl>()->X3DIFS();
}

// The corners of every triangle, in order.
inline std::vector<ModelData_Point> Corners(const ModelData_PolyVertexSet& set)
{
    const auto faces = FaceSet(set);
    std::vector<ModelData_Point> corners;
    // Shared points are repeated: indices 0 1 2 0 2 3 over four coordinates give six corners.
    for (const int32_t i : faces->CoordIndex()) {
        corners.push_back(faces->Coordinates()->Values()[static_cast<size_t>(i)]);
    }
    return corners;
}

inline size_t TriangleCount(const ModelData_Model& model)
{
    size_t count = 0;
    for (const ModelData_PolyVertexSet& set : Sets(model)) {
        if (!ModelData_IndexedTriangleSet::Cast(set).IsNull()) {
            // Three indices make a triangle, so a list of six counts as two; sets of another kind
            // are passed over.
            count += FaceSet(set)->CoordIndex().size() / 3;
        }
    }
    return count;
}

// Reads and transfers a file; the reader is kept for tests that look at it.
struct ReadResult
{
    GLTF_Reader reader;
    ModelData_Model model;
    bool read = false;
    bool transferred = false;
};

// Transfers only after a successful read. Pass a fresh result for each file, since a failed read
// leaves transferred and the model as they were.
inline void Read(const std::string& path, ReadResult& result)
{
    result.read = result.reader.ReadFile(Base_UTF16String(path.c_str()));
    if (result.read) {
        result.transferred = result.reader.Transfer(result.model);
    }
}

}

#endif
