/*
 * Wires up the objects of one output. The stream writer fills the shared stream list, the resource
 * writer asks the stream writer for its outputs, and the buffer builder takes over the resource
 * writer and gets its first buffer here. Accessor ids come from a callback that counts the
 * accessors of the document and the builder together.
 */
#include "GLTFBase_WriterContext.hxx"

#include <gltfkit/GLBResourceWriter.hxx>

#include <string>
#include <utility>

namespace orbel {
namespace internal {

namespace {

std::unique_ptr<Microsoft::glTF::ResourceWriter>
MakeResourceWriter(GLTF_WriterParameters::GLTFFormatType format,
                   std::shared_ptr<const Microsoft::glTF::IStreamWriter> streamWriter)
{
    switch (format) {
    case GLTF_WriterParameters::Binary:
        return std::make_unique<Microsoft::glTF::GLBResourceWriter>(std::move(streamWriter));
    case GLTF_WriterParameters::Text:
        return std::make_unique<Microsoft::glTF::GLTFResourceWriter>(std::move(streamWriter));
    }
    return nullptr;
}

}

// With 3 accessors in the document and 2 in the builder the id is "5"; an id would repeat if that
// sum ever fell.
std::string GenerateAccessorId(const GLTFBase_WriterContext& context, const Microsoft::glTF::BufferBuilder& builder)
{
    return std::to_string(context.document.accessors.Size() + builder.GetAccessorCount());
}

// The parameters are kept by pointer, so they must outlive the context.
GLTFBase_WriterContext::GLTFBase_WriterContext(const GLTF_WriterParameters& theParameters,
                                               const Base_CoreString& bufferName)
    : parameters(&theParameters)
{
    streams = std::allocate_shared<GLTFBase_StreamList>(Base_Allocator<GLTFBase_StreamList>());
    streamWriter = std::make_shared<GLTFBase_StreamWriter>(streams);

    const auto format = theParameters.GLTFFormat();
    auto resourceWriter = MakeResourceWriter(format, streamWriter);
    // Noted now, because the move into the builder leaves resourceWriter null.
    const bool hasResourceWriter = resourceWriter != nullptr;

    // The callback holds this context's address, so the context must stay in place and alive while
    // the builder makes ids.
    auto accessorIds = [this](const Microsoft::glTF::BufferBuilder& builder) {
        return GenerateAccessorId(*this, builder);
    };
    bufferBuilder = std::allocate_shared<Microsoft::glTF::BufferBuilder>(
        Base_Allocator<Microsoft::glTF::BufferBuilder>(), std::move(resourceWriter), Microsoft::glTF::IdGenerator(),
        Microsoft::glTF::IdGenerator(), accessorIds);

    if (!hasResourceWriter) {
        return;
    }
    std::string bufferId(bufferName.data(), bufferName.size());
    // bufferName counts for the text format only; a binary output's buffer takes the kit's fixed
    // id.
    if (format == GLTF_WriterParameters::Binary) {
        bufferId = Microsoft::glTF::GLBResourceWriter::BinaryBufferId;
    }
    bufferBuilder->AddBuffer(bufferId.c_str());
}

}
}
