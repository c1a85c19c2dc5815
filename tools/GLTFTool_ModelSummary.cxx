#include "GLTFTool_ModelSummary.hxx"

#include <GLTF_Reader.hxx>

#include <Base_HandleHash.hxx>
#include <ModelData_AppearanceHash.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <exception>
#include <functional>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace {

using namespace orbel;

constexpr size_t TriangleCorners = 3;

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Collects each element once, however often it occurs; a shared subtree is not
// walked again.
class ElementCollector : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        if (Add(part)) {
            parts.push_back(part);
        }
    }
    bool VisitEnter(const ModelData_Instance& instance) override
    {
        const bool first = Add(instance);
        instances += first ? 1 : 0;
        return first;
    }
    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        const bool first = Add(assembly);
        assemblies += first ? 1 : 0;
        return first;
    }

    std::vector<ModelData_Part> parts;
    size_t instances = 0;
    size_t assemblies = 0;
    size_t propertyTables = 0;
    std::vector<ModelData_Appearance> appearances;

private:
    bool Add(const ModelData_SceneGraphElement& element)
    {
        if (!mySeen.insert(element).second) {
            return false;
        }
        const ModelData_PropertyTable properties = element.Properties();
        propertyTables += !properties.IsNull() && !properties.IsEmpty() ? 1 : 0;
        appearances.push_back(element.Appearance());
        return true;
    }

    std::unordered_set<ModelData_BaseObject, internal::Base_HandleHash, internal::Base_HandleEqual> mySeen;
};

size_t TriangleCount(const ModelData_IndexedTriangleSet& set)
{
    const auto* impl = set.Impl<internal::ModelData_IndexedTriangleSetImpl>();
    return impl ? impl->X3DIFS()->CoordIndex().size() / TriangleCorners : 0;
}

}

GLTFTool_ModelSummary GLTFTool_ModelSummary::Read(const std::string& path)
{
    GLTFTool_ModelSummary summary;
    summary.file = path;
    try {
        GLTF_Reader reader;
        ModelData_Model model;
        auto start = std::chrono::steady_clock::now();
        bool done = false;
        try {
            done = reader.ReadFile(Base_UTF16String(path));
            summary.error = done ? "" : "ReadFile returned false";
        } catch (const std::exception& e) {
            summary.error = std::string("ReadFile threw: ") + e.what();
        }
        summary.readMs = MillisecondsSince(start);
        if (!done) {
            return summary;
        }
        start = std::chrono::steady_clock::now();
        try {
            done = reader.Transfer(model);
            summary.error = done ? "" : "Transfer returned false";
        } catch (const std::exception& e) {
            summary.error = std::string("Transfer threw: ") + e.what();
        }
        summary.transferMs = MillisecondsSince(start);
        if (!done) {
            return summary;
        }
        summary.ok = true;
        summary.Count(model);
    } catch (const std::exception& e) {
        summary.error = std::string("Reading failed: ") + e.what();
    } catch (...) {
        summary.error = "Reading failed";
    }
    return summary;
}

void GLTFTool_ModelSummary::Count(const ModelData_Model& model)
{
    ElementCollector collector;
    model.Accept(collector);
    assemblies = collector.assemblies;
    instances = collector.instances;
    parts = collector.parts.size();
    propertyTables = collector.propertyTables;

    std::vector<ModelData_PolyShapeList> shapes;
    const auto start = std::chrono::steady_clock::now();
    for (const ModelData_Part& part : collector.parts) {
        const ModelData_PolyRepresentation representation = part.PolyRepresentation(ModelData_PolygonalMask);
        if (representation.IsNull()) {
            continue;
        }
        try {
            shapes.push_back(representation.Get());
        } catch (const std::exception& e) {
            error = std::string("Geometry of part \"") + part.Name().ToUTF8().Data() + "\" failed: " + e.what();
        }
    }
    geometryMs = MillisecondsSince(start);

    std::unordered_set<ModelData_Appearance, ModelData_AppearanceHash> distinct;
    for (const ModelData_Appearance& appearance : collector.appearances) {
        if (!appearance.IsNull()) {
            distinct.insert(appearance);
        }
    }
    for (const ModelData_PolyShapeList& list : shapes) {
        for (size_t i = 0; i < list.Size(); ++i) {
            const ModelData_PolyVertexSet set = list.Element(i);
            if (!set.Appearance().IsNull()) {
                distinct.insert(set.Appearance());
            }
            vertices += static_cast<size_t>(set.NumberOfVertices());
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
                    segments += points > 1 ? static_cast<size_t>(points - 1) : 0;
                }
            }
        }
    }
    appearances = distinct.size();
    for (const ModelData_Appearance& appearance : distinct) {
        textures += appearance.TextureSet().NumberOfTextures();
    }
}

std::string GLTFTool_ModelSummary::ToJson() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    const auto count = [&writer](const char* name, size_t value) {
        writer.Key(name);
        writer.Uint64(value);
    };
    writer.StartObject();
    writer.Key("file");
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
    text << file << ": " << (ok ? "read" : "not read") << "\n"
         << "  assemblies " << assemblies << ", instances " << instances << ", parts " << parts << "\n"
         << "  triangle sets " << triangleSets << ", triangles " << triangles << ", vertices " << vertices << "\n"
         << "  polyline sets " << polylineSets << ", polylines " << polylines << ", segments " << segments << "\n"
         << "  appearances " << appearances << ", textures " << textures << ", property tables " << propertyTables
         << "\n"
         << "  read " << readMs << " ms, transfer " << transferMs << " ms, geometry " << geometryMs << " ms\n";
    return text.str();
}
