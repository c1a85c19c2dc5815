#ifndef ORBEL_FUZZ_FUZZGLBFILE_HXX
#define ORBEL_FUZZ_FUZZGLBFILE_HXX

#include "TestTempDir.hxx"

#include <gltfkit/GLTFException.hxx>

#include <boost/archive/iterators/dataflow_exception.hpp>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

// What the fuzzers of whole files share. Each input is written as a .glb file in a
// folder of this process's own and given to the target; the failures the module
// documents are accepted: the kit's exception (a malformed container, an id that
// names nothing, a value that cannot be written), the base64 decoder's exception
// and allocation failure. Anything else is a finding. The fuzzer's set-up and the
// GLB mutator are in FuzzGlbFile.cxx.
class FuzzGlbFile
{
public:
    template <class Target>
    static void Run(const uint8_t* data, size_t size, const Target& target)
    {
        const std::string path = Folder().Write("input.glb", std::string(reinterpret_cast<const char*>(data), size));
        Accepting([&] { target(path); });
    }

    // The folder the inputs are written to.
    static const TestTempDir& Folder()
    {
        static const TestTempDir folder;
        return folder;
    }

    // Runs the call; the failures the module documents end it quietly.
    template <class Call>
    static void Accepting(const Call& call)
    {
        try {
            call();
        } catch (const Microsoft::glTF::GLTFException&) {
        } catch (const boost::archive::iterators::dataflow_exception&) {
        } catch (const std::bad_alloc&) {
        }
    }
};

#endif
