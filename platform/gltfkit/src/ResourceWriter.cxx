/*
 * Writes bytes to output streams that it gets by uri through a cache, and turns stream failures
 * into GLTFException. WriteExternal chains the steps: get the stream, write, flush.
 */
#include <gltfkit/ResourceWriter.hxx>

#include "StreamCache.hxx"

#include <gltfkit/GLTFException.hxx>

#include <algorithm>

namespace Microsoft { namespace glTF {

namespace {

constexpr const char* StreamNotGood = "The output stream is not in a good state.";
constexpr const char* WriteFailed = "Unable to write to buffer.";
constexpr size_t ZeroBlockSize = 4096;

} // namespace

struct ResourceWriter::Impl
{
    Impl(std::shared_ptr<const IStreamWriter> writer, size_t capacity)
        : streamWriter(std::move(writer)), streams(capacity)
    { }

    std::shared_ptr<const IStreamWriter> streamWriter;
    StreamCache<std::ostream> streams;
};

ResourceWriter::ResourceWriter(std::shared_ptr<const IStreamWriter> streamWriter, size_t cacheCapacity)
    : m_impl(std::make_unique<Impl>(std::move(streamWriter), cacheCapacity))
{ }

// Defined here because destroying the unique_ptr needs the complete Impl.
ResourceWriter::~ResourceWriter() = default;

void ResourceWriter::WriteExternal(const std::string& uri, const std::string& data)
{
    const std::shared_ptr<std::ostream> stream = GetOutputStream(uri);
    WriteBytes(*stream, data.data(), data.size());
    FlushStream(*stream);
}

std::shared_ptr<std::ostream> ResourceWriter::GetOutputStream(const std::string& uri)
{
    std::shared_ptr<std::ostream> stream
        = m_impl->streams.Get(uri, [this](const std::string& name) -> std::shared_ptr<std::ostream> {
              // Without a stream writer the result is null, which the check below turns into an
              // exception.
              return m_impl->streamWriter ? m_impl->streamWriter->GetOutputStream(name) : nullptr;
          });
    if (!stream || !stream->good())
    {
        throw GLTFException(StreamNotGood);
    }
    return stream;
}

void ResourceWriter::WriteBytes(std::ostream& stream, const void* data, size_t length)
{
    if (!stream.good())
    {
        throw GLTFException(StreamNotGood);
    }
    stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(length));
    // Tested again because write reports failure through the stream's state and not by a return
    // value.
    if (!stream)
    {
        throw GLTFException(WriteFailed);
    }
}

// Writes in blocks, so a long run needs no large buffer: 10000 zeros go out as 4096, 4096 and
// 1808. A count of 0 writes nothing.
void ResourceWriter::WriteZeros(std::ostream& stream, uint64_t count)
{
    static constexpr char zeros[ZeroBlockSize] = {};
    while (count > 0)
    {
        // The minimum is taken in 64 bits before the cast, so a large count is not cut off where
        // size_t is narrower.
        const size_t length = static_cast<size_t>(std::min<uint64_t>(count, ZeroBlockSize));
        WriteBytes(stream, zeros, length);
        count -= length;
    }
}

void ResourceWriter::FlushStream(std::ostream& stream)
{
    // Buffered bytes may fail to reach their target as late as here, so the state is checked once
    // more.
    stream.flush();
    if (!stream)
    {
        throw GLTFException(WriteFailed);
    }
}

}} // namespace Microsoft::glTF
