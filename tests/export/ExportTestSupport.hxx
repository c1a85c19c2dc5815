/*
 * Builds small models in memory and writes them through GLTF_Writer, so that an export test can
 * state its case in a line or two. The Make functions produce shapes and wrap roots into a model,
 * the Write overloads transfer that model and write it, and ReadJson parses the JSON of the
 * written file for checks.
 */
#ifndef ORBEL_TESTS_EXPORTTESTSUPPORT_HXX
#define ORBEL_TESTS_EXPORTTESTSUPPORT_HXX

#include "TestFile.hxx"
#include "TestGltfValidator.hxx"
#include "TestPolyPart.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Writer.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace orbel {
namespace test {

inline rapidjson::Document ReadJson(const std::string& path)
{
    rapidjson::Document document;
    document.Parse(TestFile::JsonText(path).c_str());
    return document;
}

// An axis-aligned box of the given size, 8 shared corners and 12 triangles,
// faces turned outwards.
inline ModelData_IndexedTriangleSet MakeBoxMesh(double size)
{
    std::vector<ModelData_Point> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i select x, y and z, so corner 5 (binary 101) is (size, 0, size). The
        // index table below relies on this numbering.
        corners.emplace_back((i & 1) ? size : 0.0, (i & 2) ? size : 0.0, (i & 4) ? size : 0.0);
    }
    const int indices[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                           2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    ModelData_IndexedTriangleSet mesh;
    mesh.AddCoordinates(corners.data(), static_cast<int>(corners.size()), indices,
                        static_cast<int>(std::size(indices)));
    return mesh;
}

inline ModelData_PolyLineSet MakePolyLines(const std::vector<std::vector<ModelData_Point>>& polyLines)
{
    ModelData_PolyLineSet set;
    for (const auto& points : polyLines) {
        set.AddPolyLine(points.data(), static_cast<int>(points.size()));
    }
    return set;
}

inline ModelData_Model MakeModel(const std::vector<ModelData_SceneGraphElement>& roots)
{
    ModelData_Model model;
    for (const auto& root : roots) {
        model.AddRoot(root);
    }
    return model;
}

// Writes the model with the writer's current parameters; the writer's result.
inline bool Write(const ModelData_Model& model, const std::string& path, GLTF_Writer& writer)
{
    // A failed Transfer short-circuits: WriteFile is not reached, so a model the writer still
    // holds from an earlier Transfer is not written in its place.
    return writer.Transfer(model) && writer.WriteFile(Base_UTF16String(path.c_str()));
}

inline bool Write(const ModelData_Model& model, const std::string& path, bool draco = true)
{
    GLTF_Writer writer;
    // The parameters must be set before the other overload runs, which takes the writer as it
    // stands.
    writer.Parameters().UseDracoCompression() = draco;
    return Write(model, path, writer);
}

}
}

#endif
