#ifndef ORBEL_GLTFBASE_FILEFORMATRECOGNIZER_HXX
#define ORBEL_GLTFBASE_FILEFORMATRECOGNIZER_HXX

#include <Base_FileFormatRecognizer.hxx>

namespace orbel {
namespace internal {

// Tells the core which extensions the module reads and writes; file contents are not looked at.
class GLTFBase_FileFormatRecognizer : public Base_FileFormatRecognizer
{
public:
    // ".gltf", then ".glb".
    ExtensionList ExtensionsToRead() const override;
    // ".glb", then ".gltf".
    ExtensionList ExtensionsToWrite() const override;
    ~GLTFBase_FileFormatRecognizer() override;
};

}
}

#endif
