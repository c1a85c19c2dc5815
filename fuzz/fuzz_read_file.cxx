// Reads any bytes as a .glb file: ReadFile, Transfer, then the geometry of every
// part. A read that returns false is accepted, and so are the failures that
// FuzzGlbFile accepts. Anything else is a finding.

#include "FuzzGlbFile.hxx"

#include <GLTF_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace orbel;

namespace {

class GeometryVisitor : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        const ModelData_PolyRepresentation representation = part.PolyRepresentation(ModelData_PolygonalMask);
        if (representation.IsNull()) {
            return;
        }
        const ModelData_PolyShapeList shapes = representation.Get();
        for (size_t i = 0; i < shapes.Size(); ++i) {
            shapes.Element(i).NumberOfVertices();
        }
    }
};

void ReadAll(const std::string& path)
{
    GLTF_Reader reader;
    ModelData_Model model;
    if (!reader.ReadFile(Base_UTF16String(path.c_str())) || !reader.Transfer(model)) {
        return;
    }
    GeometryVisitor visitor;
    model.Accept(visitor);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGlbFile::Run(data, size, ReadAll);
    return 0;
}
