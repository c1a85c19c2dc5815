#pragma once

#include <gltfkit/Document.hxx>
#include <gltfkit/IStreamReader.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Microsoft { namespace glTF {

struct ResourceReaderState;

// Reads the binary data of a document: buffers named by uri (through the stream
// reader, with a cache of streams) or held in base64 data uris. Every read is
// checked against the bytes the resource really holds. All reads are const and
// may run on several threads at once.
class GLTFResourceReader
{
public:
    // The most an accessor without buffer view may take as zeros.
    static constexpr uint64_t MaxZeroFilledBytes = uint64_t(256) << 20;
    static constexpr size_t DefaultCacheCapacity = 16;

    explicit GLTFResourceReader(std::shared_ptr<const IStreamReader> streamReader,
                                size_t cacheCapacity = DefaultCacheCapacity);
    virtual ~GLTFResourceReader();

    GLTFResourceReader(const GLTFResourceReader&) = delete;
    GLTFResourceReader& operator=(const GLTFResourceReader&) = delete;

    // All count x type-count components, sparse substitutions applied, as stored
    // (nothing normalized). T must match the accessor's componentType: int8_t,
    // uint8_t, int16_t, uint16_t, uint32_t or float.
    template <class T>
    std::vector<T> ReadBinaryData(const Document& document, const Accessor& accessor) const;

    // The image's bytes: from its buffer view, its data uri or its external file.
    std::vector<uint8_t> ReadBinaryData(const Document& document, const Image& image) const;

    // The bytes of a buffer view.
    std::vector<uint8_t> ReadBinaryData(const Document& document, const BufferView& bufferView) const;

    // How many accessor reads were asked for (a test hook).
    size_t GetAccessorReadCount() const;

private:
    friend class GLBResourceReader;
    std::unique_ptr<ResourceReaderState> m_state;
};

}} // namespace Microsoft::glTF
