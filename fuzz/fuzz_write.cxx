// Reads any bytes as a .glb file and writes what it holds back as .glb and as
// .gltf, each with and without Draco, into a folder of this process's own.
// Accepted: a read or a write that returns false, and the failures that
// FuzzGlbFile accepts. Anything else is a finding.

#include "FuzzGlbFile.hxx"

#include <GLTF_Reader.hxx>
#include <GLTF_Writer.hxx>

#include <ModelData_Model.hxx>

#include <cstddef>
#include <cstdint>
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TestTempDir output;
    FuzzGlbFile::Run(data, size, [](const std::string& path) {
        GLTF_Reader reader;
        ModelData_Model model;
        if (reader.ReadFile(Base_UTF16String(path)) && reader.Transfer(model)) {
            WriteAll(model, output);
        }
    });
    return 0;
}
