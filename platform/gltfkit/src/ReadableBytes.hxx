#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Microsoft { namespace glTF {

class SharedInputStream;

// The bytes that one resource really holds: the decoded payload of a base64 data
// uri, or a window of a shared input stream. Every read is checked against them.
class ReadableBytes
{
public:
    // True for a uri that begins with "data:".
    static bool IsDataUri(std::string_view uri);

    // A data uri whose header ends with ";base64"; any other data uri throws
    // GLTFException. The uri text must outlive the object.
    static ReadableBytes FromDataUri(std::string_view uri);

    // `size` bytes of `stream` from `start` on; the window must lie inside the stream.
    static ReadableBytes FromStream(std::shared_ptr<const SharedInputStream> stream, uint64_t start, uint64_t size);

    // No bytes at all.
    static ReadableBytes Empty();

    uint64_t Size() const { return m_size; }

    // Copies bytes [offset, offset + length); throws GLTFException when the range
    // is not inside Size() (overflow-safe) or the bytes cannot be had.
    void Read(uint64_t offset, size_t length, uint8_t* target) const;

private:
    ReadableBytes() = default;

    std::string_view m_base64;
    std::shared_ptr<const SharedInputStream> m_stream;
    uint64_t m_start = 0;
    uint64_t m_size = 0;
};

}} // namespace Microsoft::glTF
