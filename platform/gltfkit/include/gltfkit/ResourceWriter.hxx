#pragma once

#include <gltfkit/Document.hxx>
#include <gltfkit/IStreamWriter.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace Microsoft { namespace glTF {

// Writes a document's resources through a stream writer. Streams are kept in a
// cache keyed by uri, so the same uri always gives the same stream.
class ResourceWriter
{
public:
    static constexpr size_t DefaultCacheCapacity = 16;

    explicit ResourceWriter(std::shared_ptr<const IStreamWriter> streamWriter,
                            size_t cacheCapacity = DefaultCacheCapacity);
    virtual ~ResourceWriter();

    ResourceWriter(const ResourceWriter&) = delete;
    ResourceWriter& operator=(const ResourceWriter&) = delete;

    // The uri a buffer with this id gets.
    virtual std::string BufferUri(const std::string& bufferId) const = 0;

    // Writes buffer bytes at `offset`; calls come in increasing offsets and a gap
    // before an offset is written as zero bytes.
    virtual void WriteBufferData(const Buffer& buffer, uint64_t offset, const void* data, size_t length) = 0;

    // Writes `data` into the stream for `uri`.
    void WriteExternal(const std::string& uri, const std::string& data);

protected:
    // The stream for `uri`; throws GLTFException "The output stream is not in a
    // good state." when the stream writer gives none or a stream that is not good.
    std::shared_ptr<std::ostream> GetOutputStream(const std::string& uri);

    // Writes bytes into a stream; throws "The output stream is not in a good
    // state." before writing into a stream that is not good, and "Unable to write
    // to buffer." when the write fails.
    static void WriteBytes(std::ostream& stream, const void* data, size_t length);
    static void WriteZeros(std::ostream& stream, uint64_t count);
    // Flushes the stream; throws "Unable to write to buffer." when that fails.
    static void FlushStream(std::ostream& stream);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}} // namespace Microsoft::glTF
