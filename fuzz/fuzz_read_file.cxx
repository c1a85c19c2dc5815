// Reads any bytes as a .glb file: ReadFile, Transfer, then the geometry of every
// part. The failures the reader documents are accepted: false, the kit's
// exception (a malformed container, an id that names nothing), the base64
// decoder's exception and allocation failure. Anything else is a finding.

#include "GlbMutator.hxx"

#include <GLTF_Reader.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <gltfkit/GLTFException.hxx>

#include <boost/archive/iterators/dataflow_exception.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

using namespace orbel;

namespace {

const ModelData_RepresentationMask PolygonalMask = 112;

// The file the input is written to, in a folder of this process's own.
class InputFile
{
public:
    InputFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        myFolder = pattern;
    }
    ~InputFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(myFolder, ignored);
    }

    std::string Write(const uint8_t* data, size_t size) const
    {
        const std::string path = (myFolder / "input.glb").string();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        file.close();
        if (!file) {
            std::abort();
        }
        return path;
    }

private:
    std::filesystem::path myFolder;
};

class GeometryVisitor : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        const ModelData_PolyRepresentation representation = part.PolyRepresentation(PolygonalMask);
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
    static const InputFile input;
    try {
        ReadAll(input.Write(data, size));
    } catch (const Microsoft::glTF::GLTFException&) {
    } catch (const boost::archive::iterators::dataflow_exception&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
