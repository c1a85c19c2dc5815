#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>

namespace Microsoft { namespace glTF {

// An input stream that several readers share: every positioned read runs under the
// stream's lock, so no reader ever sees another one's position.
class SharedInputStream
{
public:
    // Throws GLTFException for a null stream, one in the failed state, or one whose
    // size cannot be found.
    explicit SharedInputStream(std::shared_ptr<std::istream> stream);

    // The real size, found by seeking to the end.
    uint64_t Size() const { return m_size; }

    // Reads exactly `length` bytes at `offset`; throws GLTFException when it cannot.
    void ReadAt(uint64_t offset, size_t length, uint8_t* target) const;

private:
    std::shared_ptr<std::istream> m_stream;
    mutable std::mutex m_mutex;
    uint64_t m_size;
};

}} // namespace Microsoft::glTF
