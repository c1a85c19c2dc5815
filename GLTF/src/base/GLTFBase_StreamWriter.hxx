#ifndef ORBEL_GLTFBASE_STREAMWRITER_HXX
#define ORBEL_GLTFBASE_STREAMWRITER_HXX

#include "GLTFBase_Stream.hxx"

#include <gltfkit/GLTF.hxx>

#include <memory>

namespace orbel {
namespace internal {

// Hands the kit a fresh memory stream for every output it asks for and records
// it, so that nothing touches the disk until the file output runs.
class GLTFBase_StreamWriter : public Microsoft::glTF::IStreamWriter
{
public:
    explicit GLTFBase_StreamWriter(std::shared_ptr<GLTFBase_StreamList> streams);
    ~GLTFBase_StreamWriter() override;

    std::shared_ptr<std::ostream> GetOutputStream(const std::string& uri) const override;

    // Gives the next stream room for this many bytes at once, so that a large
    // output is not copied again each time its stream grows.
    void ReserveNextStream(size_t bytes) const;

private:
    std::shared_ptr<GLTFBase_StreamList> myStreams;
    mutable size_t myNextReserve = 0;
};

}
}

#endif
