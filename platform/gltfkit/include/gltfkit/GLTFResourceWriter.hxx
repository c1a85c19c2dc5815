#pragma once

#include <gltfkit/ResourceWriter.hxx>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Microsoft { namespace glTF {

// Writes every buffer to an external resource named after the buffer's id.
class GLTFResourceWriter : public ResourceWriter
{
public:
    explicit GLTFResourceWriter(std::shared_ptr<const IStreamWriter> streamWriter);

    // The id followed by ".bin", nothing escaped.
    std::string BufferUri(const std::string& bufferId) const override;

    // Writes into the stream of the buffer's uri, obtained at the buffer's first write.
    void WriteBufferData(const Buffer& buffer, uint64_t offset, const void* data, size_t length) override;

private:
    std::unordered_map<std::string, uint64_t> m_written; // bytes written per buffer id
};

}} // namespace Microsoft::glTF
