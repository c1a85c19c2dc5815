#ifndef ORBEL_GLTFBASE_HELPER_HXX
#define ORBEL_GLTFBASE_HELPER_HXX

#include "Base_CoreString.hxx"

#include <cstddef>
#include <string>

namespace orbel {
namespace internal {

// Byte string with the core allocator; it may hold zero bytes.
using GLTFBase_ByteString = Base_CoreString;

// Base64 (RFC 4648 alphabet) for the data URIs of buffers and images.
class GLTFBase_Helper
{
public:
    // Decodes base64 text. "=" counts as zero bits wherever it stands, and as many
    // bytes as the text has trailing "=" are dropped from the end.
    // Throws boost::archive::iterators::dataflow_exception on a character outside
    // the alphabet, on a length that leaves 1 when divided by 4, and on padding
    // that would drop more bytes than were decoded.
    static GLTFBase_ByteString DecodeBase64(const char* text, size_t length);

    // Encodes bytes as base64 text with "=" padding to a multiple of 4 characters.
    static GLTFBase_ByteString EncodeBase64(const char* bytes, size_t count);

    // Writes the EncodedLength(count) characters of the text of the bytes.
    static void EncodeBase64(const char* bytes, size_t count, char* text);

    // Number of characters EncodeBase64 gives for the given number of bytes.
    static size_t EncodedLength(size_t count);
};

}
}

#endif
