// Reads any bytes as a .glb file and writes what it holds back as .glb and as
// .gltf, each with and without Draco, into a folder of this process's own.
// Accepted: the reader's documented failures, a write that returns false, the
// kit's exception (an id that names nothing, a value that cannot be written)
// and allocation failure. Anything else is a finding.

#include "GlbMutator.hxx"
#include "TestTempDir.hxx"

#include <GLTF_Reader.hxx>
#include <GLTF_Writer.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>

#include <gltfkit/GLTFException.hxx>

#include <boost/archive/iterators/dataflow_exception.hpp>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

using namespace orbel;

namespace {

const char* const Targets[] = {"out.glb", "out.gltf"};

void WriteAll(const ModelData_Model& model, const TestTempDir& folder)
{
    for (const char* target : Targets) {
        for (const bool draco : {false, true}) {
            GLTF_Writer writer;
            writer.Parameters().UseDracoCompression() = draco;
            if (writer.Transfer(model)) {
                writer.WriteFile(Base_UTF16String(folder.File(target)));
            }
        }
    }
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
    static const TestTempDir input;
    static const TestTempDir output;
    const std::string path = input.Write("input.glb", std::string(reinterpret_cast<const char*>(data), size));
    try {
        GLTF_Reader reader;
        ModelData_Model model;
        if (reader.ReadFile(Base_UTF16String(path)) && reader.Transfer(model)) {
            WriteAll(model, output);
        }
    } catch (const Microsoft::glTF::GLTFException&) {
    } catch (const boost::archive::iterators::dataflow_exception&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
