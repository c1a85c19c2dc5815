#pragma once

#include <gltfkit/GLTFResourceWriter.hxx>

#include <cstdint>
#include <memory>
#include <string>

namespace Microsoft { namespace glTF {

class ByteBlocks;

// Keeps the buffer "binary_glTF" in memory until Flush writes the GLB container;
// any other buffer goes to an external resource as with GLTFResourceWriter.
class GLBResourceWriter : public GLTFResourceWriter
{
public:
    static constexpr const char* BinaryBufferId = "binary_glTF";

    explicit GLBResourceWriter(std::shared_ptr<const IStreamWriter> streamWriter);
    ~GLBResourceWriter() override;

    // The empty uri for "binary_glTF" (the binary chunk), else as GLTFResourceWriter.
    std::string BufferUri(const std::string& bufferId) const override;
    void WriteBufferData(const Buffer& buffer, uint64_t offset, const void* data, size_t length) override;

    // Writes the GLB container into the stream for `uri`: `manifest` as the JSON
    // chunk padded with spaces, then the binary chunk padded with zero bytes when
    // it holds any. A container of 4 GiB or more throws GLTFException before
    // anything is written. The binary bytes are released as they are written, so
    // the container is written once: a later Flush or binary write throws.
    void Flush(const std::string& manifest, const std::string& uri);

    // The length of the container that Flush would write for `manifest`, with the
    // same exceptions, so that its stream can be made at the right size first.
    uint64_t ContainerLength(const std::string& manifest) const;

private:
    std::unique_ptr<ByteBlocks> m_binary;
};

}} // namespace Microsoft::glTF
