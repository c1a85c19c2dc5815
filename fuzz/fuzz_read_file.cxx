// Reads any bytes as a file: ReadFile, Transfer, then the geometry of every part.
// An input that starts with the GLB magic is a .glb file; any other is a .gltf
// file whose JSON text ends at the first zero byte, the bytes after it being
// written beside it as "external.bin", which the text may name as a buffer or an
// image. A read that returns false is accepted, and so are the failures that
// FuzzGlbFile accepts. Anything else is a finding.

#include "FuzzGlbFile.hxx"

#include <GLTF_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <gltfkit/GLBLayout.hxx>

#include <algorithm>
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

bool IsGlb(const uint8_t* data, size_t size)
{
    namespace Glb = Microsoft::glTF::GLBLayout;
    return size >= sizeof(uint32_t) && Glb::ReadUInt32(data) == Glb::Magic;
}

void ReadAsGltf(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t end = std::min(input.find('\0'), input.size());
    const TestTempDir& folder = FuzzGlbFile::Folder();
    folder.Write("external.bin", end < input.size() ? input.substr(end + 1) : std::string());
    const std::string path = folder.Write("input.gltf", input.substr(0, end));
    FuzzGlbFile::Accepting([&] { ReadAll(path); });
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (IsGlb(data, size)) {
        FuzzGlbFile::Run(data, size, ReadAll);
    } else {
        ReadAsGltf(data, size);
    }
    return 0;
}
