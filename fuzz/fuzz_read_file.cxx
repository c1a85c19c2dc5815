// Reads any bytes as a .glb file: ReadFile, Transfer, then the geometry of every
// part. The failures the reader documents are accepted: false, the kit's
// exception (a malformed container, an id that names nothing), the base64
// decoder's exception and allocation failure. Anything else is a finding.

#include "GlbMutator.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Reader.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <gltfkit/GLTFException.hxx>

#include <boost/archive/iterators/dataflow_exception.hpp>

#include <cstddef>
#include <cstdint>
#include <new>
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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused input would print a warning.
    Base_Logger::GlobalInstance().SetSink([](int, const Base_UTF16String&, const Base_LoggerLocationInfo&) {});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    return GlbMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is read from a file in a folder of this process's own.
    static const TestTempDir folder;
    const std::string path = folder.Write("input.glb", std::string(reinterpret_cast<const char*>(data), size));
    try {
        ReadAll(path);
    } catch (const Microsoft::glTF::GLTFException&) {
    } catch (const boost::archive::iterators::dataflow_exception&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
