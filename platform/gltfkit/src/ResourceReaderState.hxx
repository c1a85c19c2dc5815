#pragma once

#include <gltfkit/Document.hxx>
#include <gltfkit/IStreamReader.hxx>

#include "ReadableBytes.hxx"
#include "SharedInputStream.hxx"
#include "StreamCache.hxx"

#include <atomic>
#include <string>

namespace Microsoft { namespace glTF {

// What a resource reader keeps: the stream reader, its cache of streams and, for a
// GLB, the binary chunk.
struct ResourceReaderState
{
    ResourceReaderState(std::shared_ptr<const IStreamReader> reader, size_t cacheCapacity);

    // Where the bytes of a buffer come from.
    ReadableBytes BufferBytes(const Document& document, const std::string& bufferId) const;
    // The bytes of a resource named by a uri that is not empty.
    ReadableBytes UriBytes(const std::string& uri) const;

    std::shared_ptr<const IStreamReader> streamReader;
    mutable StreamCache<const SharedInputStream> streams;
    // A GLB's binary chunk, which holds the first buffer when that has no uri.
    bool servesBinaryChunk = false;
    ReadableBytes binaryChunk = ReadableBytes::Empty();
    mutable std::atomic<size_t> accessorReads{0};
};

}} // namespace Microsoft::glTF
