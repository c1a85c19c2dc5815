#ifndef ORBEL_GLTFBASE_WRITERCONTEXT_HXX
#define ORBEL_GLTFBASE_WRITERCONTEXT_HXX

#include "GLTFBase_Stream.hxx"
#include "GLTFBase_StreamWriter.hxx"

#include <GLTF_WriterParameters.hxx>

#include <gltfkit/BufferBuilder.hxx>
#include <gltfkit/GLTF.hxx>

#include <memory>

namespace orbel {
namespace internal {

// Everything one output file needs while it is built: the document, the buffer
// builder with the resource writer of the chosen format, and the memory streams
// that the file output copies to disk at the end.
class GLTFBase_WriterContext
{
public:
    // A GLTFFormat other than Text or Binary gets no resource writer and no buffer;
    // the writer refuses such a write before it makes a context.
    GLTFBase_WriterContext(const GLTF_WriterParameters& parameters, const Base_CoreString& bufferName);

    GLTFBase_WriterContext(const GLTFBase_WriterContext&) = delete;
    GLTFBase_WriterContext& operator=(const GLTFBase_WriterContext&) = delete;

    Microsoft::glTF::Document document;
    std::shared_ptr<GLTFBase_StreamList> streams;
    // Also held by the resource writer; the file output gives it the streams of
    // outputs written straight into their files.
    std::shared_ptr<const GLTFBase_StreamWriter> streamWriter;
    std::shared_ptr<Microsoft::glTF::BufferBuilder> bufferBuilder;
    const GLTF_WriterParameters* parameters;
};

// The id of the next accessor of a write: accessors already in the document plus
// those still pending in the builder, so direct and built accessors never clash.
std::string GenerateAccessorId(const GLTFBase_WriterContext& context, const Microsoft::glTF::BufferBuilder& builder);

}
}

#endif
