#ifndef ORBEL_GLTFBASE_STREAMWRITER_HXX
#define ORBEL_GLTFBASE_STREAMWRITER_HXX

#include "GLTFBase_Stream.hxx"

#include <gltfkit/GLTF.hxx>

#include <memory>

namespace orbel {
namespace internal {

// Hands the kit a fresh memory stream for every output it asks for and records
// it, so that nothing touches the disk until the file output runs; an output
// that can go straight to its file is given the stream that puts it there.
class GLTFBase_StreamWriter : public Microsoft::glTF::IStreamWriter
{
public:
    explicit GLTFBase_StreamWriter(std::shared_ptr<GLTFBase_StreamList> streams);
    ~GLTFBase_StreamWriter() override;

    std::shared_ptr<std::ostream> GetOutputStream(const std::string& uri) const override;

    // The next stream asked for is this one, not recorded: its bytes go where
    // the stream puts them.
    void GiveNextStream(std::shared_ptr<std::ostream> stream) const;

private:
    std::shared_ptr<GLTFBase_StreamList> myStreams;
    mutable std::shared_ptr<std::ostream> myNextStream;
};

}
}

#endif
