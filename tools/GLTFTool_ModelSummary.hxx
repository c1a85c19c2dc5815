#ifndef ORBEL_GLTFTOOL_MODELSUMMARY_HXX
#define ORBEL_GLTFTOOL_MODELSUMMARY_HXX

#include <ModelData_Model.hxx>

#include <cstddef>
#include <string>

// What a read found: the model's elements and geometry counted as built (a part
// used by several instances once), and how long each step took.
struct GLTFTool_ModelSummary
{
    std::string file;
    bool ok = false;
    // Why the read failed, or why some geometry could not be produced.
    std::string error;

    size_t assemblies = 0;
    size_t instances = 0;
    size_t parts = 0;
    size_t triangleSets = 0;
    size_t triangles = 0;
    size_t vertices = 0;
    size_t polylineSets = 0;
    size_t polylines = 0;
    size_t segments = 0;
    size_t appearances = 0;
    size_t textures = 0;
    size_t propertyTables = 0;

    double readMs = 0.0;
    double transferMs = 0.0;
    double geometryMs = 0.0;

    // Reads the file with the glTF reader, transfers it and produces every part's
    // geometry. Never throws: failures end up in ok and error.
    static GLTFTool_ModelSummary Read(const std::string& path);

    // Asks every part of the model for its geometry and counts what the model holds.
    void Count(const orbel::ModelData_Model& model);

    std::string ToJson() const;
    std::string ToText() const;
};

#endif
