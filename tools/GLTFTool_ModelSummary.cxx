/*
 * Fills a summary in three timed steps, reading, transferring and counting, and renders it as JSON
 * or text. Read passes each step as a lambda to RunStep, which turns a false result or an
 * exception into the error text. The first failure stops the chain, so the steps after it never
 * run and their times stay zero. Count adds to members that start at zero, so it must run only
 * once for a summary.
 */
#include "GLTFTool_ModelSummary.hxx"

#include <GLTF_Reader.hxx>

#include "GLTFTool_ElementCollector.hxx"
#include "GLTFTool_Geometry.hxx"
#include "GLTFTool_LoggedMessage.hxx"

#include <ModelData_AppearanceHash.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <gltfkit/JsonAllocator.hxx>

#include <chrono>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace orbel;

constexpr size_t TriangleCorners = 3;

size_t TriangleCount(const ModelData_IndexedTriangleSet& set)
{
    // A set without this implementation counts as 0 triangles. Otherwise three indices make one
    // triangle, so 12 indices give 4, and the integer division drops an incomplete rest.
    const auto* impl = set.Impl<internal::ModelData_IndexedTriangleSetImpl>();
    return impl ? impl->X3DIFS()->CoordIndex().size() / TriangleCorners : 0;
}

bool ReadFile(GLTF_Reader& reader, const std::string& path, std::string& reason)
{
    // Captures log messages only while the reader runs. The last one is copied after a successful
    // read too, but RunStep uses the reason only when the step fails.
    const GLTFTool_LoggedMessage logged;
    const bool read = reader.ReadFile(Base_UTF16String(path));
    reason = logged.Message();
    return read;
}

}

GLTFTool_ModelSummary GLTFTool_ModelSummary::Read(const std::string& path, GLTFTool_Progress& progress)
{
    GLTFTool_ModelSummary summary;
    summary.file = path;
    GLTF_Reader reader;
    ModelData_Model model;
    // Asking for the status inside the lambda puts it under RunStep's try block and its timing as
    // well.
    const auto read = [&](std::string& reason) {
        reader.SetProgressStatus(progress.Step("reading"));
        return ReadFile(reader, path, reason);
    };
    const auto transfer = [&](std::string&) {
        reader.SetProgressStatus(progress.Step("transferring"));
        return reader.Transfer(model);
    };
    const auto count = [&](std::string&) {
        summary.Count(model, progress.Step("geometry"));
        return true;
    };
    // The order matters: transfer takes what the reader holds after reading, and count needs the
    // model that transfer filled. The && keeps a later step from working on the result of a failed
    // one.
    summary.ok = summary.RunStep("ReadFile", summary.readMs, read) &&
        summary.RunStep("Transfer", summary.transferMs, transfer) &&
        summary.RunStep("Geometry", summary.geometryMs, count);
    return summary;
}

bool GLTFTool_ModelSummary::RunStep(const char* step, double& milliseconds,
                                    const std::function<bool(std::string& reason)>& work)
{
    const auto start = std::chrono::steady_clock::now();
    std::string reason;
    bool done = false;
    // An exception leaves done false, so it ends the step just as a false result does, and its
    // text replaces the reason.
    try {
        done = work(reason);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "a non-standard exception";
    }
    // Measured after the try block, so a failed step gets its time as well.
    milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!done) {
        // Without a reason the text is "Transfer failed"; with the reason "bad index" it would be
        // "Transfer failed: bad index".
        error = std::string(step) + " failed" + (reason.empty() ? "" : ": " + reason);
    }
    return done;
}

void GLTFTool_ModelSummary::Count(const ModelData_Model& model, const Base_ProgressStatus& progress)
{
    GLTFTool_ElementCollector collector;
    model.Accept(collector);
    assemblies = collector.assemblies;
    instances = collector.instances;
    parts = collector.parts.size();
    propertyTables = collector.propertyTables;

    const std::vector<ModelData_PolyShapeList> shapes = GLTFTool_Geometry::Produce(collector.parts, progress);
    // Appearances come both from the model's elements and from the produced shapes; the set makes
    // those that compare equal count once.
    std::unordered_set<ModelData_Appearance, ModelData_AppearanceHash> distinct;
    for (const auto& list : {collector.appearances, GLTFTool_Geometry::Appearances(shapes)}) {
        for (const ModelData_Appearance& appearance : list) {
            if (!appearance.IsNull()) {
                distinct.insert(appearance);
            }
        }
    }
    for (const ModelData_PolyShapeList& list : shapes) {
        for (size_t i = 0; i < list.Size(); ++i) {
            const ModelData_PolyVertexSet set = list.Element(i);
            // Added before the kind of set is known, so vertices covers triangle sets, polyline
            // sets and anything else in the list.
            vertices += static_cast<size_t>(set.NumberOfVertices());
            // Cast gives a null handle when the set is of another kind, so each kind is tried in
            // turn and a set that is neither adds only its vertices.
            const ModelData_IndexedTriangleSet triangleSet = ModelData_IndexedTriangleSet::Cast(set);
            if (!triangleSet.IsNull()) {
                ++triangleSets;
                triangles += TriangleCount(triangleSet);
            }
            const ModelData_PolyLineSet lineSet = ModelData_PolyLineSet::Cast(set);
            if (!lineSet.IsNull()) {
                ++polylineSets;
                polylines += static_cast<size_t>(lineSet.NumberOfPolyLines());
                for (int p = 0; p < lineSet.NumberOfPolyLines(); ++p) {
                    const int points = lineSet.NumberOfVertices(p);
                    // A polyline of n points has n - 1 segments: 5 points give 4. Lines of 0 or 1
                    // point add none, and the test also keeps -1 from being converted to a huge
                    // size_t.
                    segments += points > 1 ? static_cast<size_t>(points - 1) : 0;
                }
            }
        }
    }
    appearances = distinct.size();
    // Textures are summed per distinct appearance, so a texture that two different appearances use
    // counts twice.
    for (const ModelData_Appearance& appearance : distinct) {
        textures += appearance.TextureSet().NumberOfTextures();
    }
}

std::string GLTFTool_ModelSummary::ToJson() const
{
    // The writer puts its output into this buffer, so the buffer is declared first and outlives
    // it. Every Key must be followed by exactly one value, which the count helper ensures for the
    // numbers.
    Microsoft::glTF::JsonStringBuffer buffer;
    Microsoft::glTF::JsonWriter writer(buffer);
    const auto count = [&writer](const char* name, size_t value) {
        writer.Key(name);
        writer.Uint64(value);
    };
    writer.StartObject();
    writer.Key("file");
    // The writer escapes quotes, backslashes and control characters in the path.
    writer.String(file.c_str(), static_cast<rapidjson::SizeType>(file.size()));
    writer.Key("ok");
    writer.Bool(ok);
    count("assemblies", assemblies);
    count("instances", instances);
    count("parts", parts);
    count("triangle_sets", triangleSets);
    count("triangles", triangles);
    count("vertices", vertices);
    count("polyline_sets", polylineSets);
    count("polylines", polylines);
    count("segments", segments);
    count("appearances", appearances);
    count("textures", textures);
    count("property_tables", propertyTables);
    writer.Key("timing_ms");
    writer.StartObject();
    writer.Key("read");
    writer.Double(readMs);
    writer.Key("transfer");
    writer.Double(transferMs);
    writer.Key("geometry");
    writer.Double(geometryMs);
    writer.EndObject();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string GLTFTool_ModelSummary::ToText() const
{
    std::ostringstream text;
    // Says "read" only when all three steps succeeded; a failure in the geometry step also gives
    // "not read", followed by the counts reached until then.
    text << file << ": " << (ok ? "read" : "not read") << "\n"
         << "  assemblies " << assemblies << ", instances " << instances << ", parts " << parts << "\n"
         << "  triangle sets " << triangleSets << ", triangles " << triangles << ", vertices " << vertices << "\n"
         << "  polyline sets " << polylineSets << ", polylines " << polylines << ", segments " << segments << "\n"
         << "  appearances " << appearances << ", textures " << textures << ", property tables " << propertyTables
         << "\n"
         << "  read " << readMs << " ms, transfer " << transferMs << " ms, geometry " << geometryMs << " ms\n";
    return text.str();
}
