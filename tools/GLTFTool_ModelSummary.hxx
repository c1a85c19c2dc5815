#ifndef ORBEL_GLTFTOOL_MODELSUMMARY_HXX
#define ORBEL_GLTFTOOL_MODELSUMMARY_HXX

#include "GLTFTool_Progress.hxx"

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>

#include <cstddef>
#include <functional>
#include <string>

// What a read found: the model's elements and geometry counted as built (a part
// used by several instances once), and how long each step took.
struct GLTFTool_ModelSummary
{
    std::string file;
    bool ok = false;
    // Which step failed, and why.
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
    // geometry, showing each step. Never throws: a step that returns false or
    // throws, whatever it throws, ends the read with ok false and the step named
    // in error.
    static GLTFTool_ModelSummary Read(const std::string& path, GLTFTool_Progress& progress);

    std::string ToJson() const;
    std::string ToText() const;

private:
    // Runs and times one step; false, with error set, when it fails. The work
    // may give a reason for returning false.
    bool RunStep(const char* step, double& milliseconds, const std::function<bool(std::string& reason)>& work);

    // Asks every part of the model for its geometry, concurrently, and counts
    // what the model holds.
    void Count(const orbel::ModelData_Model& model, const orbel::Base_ProgressStatus& progress);
};

#endif
