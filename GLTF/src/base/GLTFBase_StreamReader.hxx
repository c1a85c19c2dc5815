#ifndef ORBEL_GLTFBASE_STREAMREADER_HXX
#define ORBEL_GLTFBASE_STREAMREADER_HXX

#include "Base_UTF16String.hxx"

#include <gltfkit/GLTF.hxx>

#include <istream>
#include <memory>
#include <string>

namespace orbel {
namespace internal {

// Opens the files a document names, relative to the folder of the file being read.
// Only regular files open; anything else gives a stream in the failed state.
class GLTFBase_StreamReader : public Microsoft::glTF::IStreamReader
{
public:
    explicit GLTFBase_StreamReader(const Base_UTF16String& folder);

    // The uri as the document holds it, in UTF-8.
    std::shared_ptr<std::istream> GetInputStream(const std::string& uri) const override;

    // The file being read itself, by its name.
    std::shared_ptr<std::istream> GetInputStream(const Base_UTF16String& name) const;

private:
    Base_UTF16String myFolder;
};

}
}

#endif
