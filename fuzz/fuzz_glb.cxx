// Reads any bytes as a GLB container: the container itself, its JSON chunk as a
// document, then every buffer view, accessor and image through the container's
// reader. Only the kit's own exception is an accepted failure.

#include "GlbMutator.hxx"
#include "KitStoredValues.hxx"

#include <gltfkit/Deserialize.hxx>
#include <gltfkit/GLBResourceReader.hxx>
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/KHRExtensions.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

using namespace Microsoft::glTF;

namespace {

// Resources named by uri do not exist: only the container's own bytes are read.
class NoFilesStreamReader : public IStreamReader
{
public:
    std::shared_ptr<std::istream> GetInputStream(const std::string&) const override { return nullptr; }
};

template <class Read>
void Attempt(Read read)
{
    try {
        read();
    } catch (const GLTFException&) {
    }
}

void ReadAccessor(const GLBResourceReader& reader, const Document& document, const Accessor& accessor)
{
    KitTest::UseStoredValues(reader, document, accessor, [](const auto&) {});
}

void ReadEverything(const GLBResourceReader& reader, const Document& document)
{
    for (const BufferView& view : document.bufferViews) {
        Attempt([&] { reader.ReadBinaryData(document, view); });
    }
    for (const Accessor& accessor : document.accessors) {
        Attempt([&] { ReadAccessor(reader, document, accessor); });
    }
    for (const Image& image : document.images) {
        Attempt([&] { reader.ReadBinaryData(document, image); });
    }
}

}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    return GlbMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ExtensionDeserializer extensions = KHR::GetKHRExtensionDeserializer();
    Attempt([&] {
        const GLBResourceReader reader(
            std::make_shared<NoFilesStreamReader>(),
            std::make_shared<std::istringstream>(std::string(reinterpret_cast<const char*>(data), size)));
        ReadEverything(reader, Deserialize(reader.GetJson(), extensions));
    });
    return 0;
}
