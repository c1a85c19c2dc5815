/*
 * Wraps the Base64 codec for callers that hold whole buffers, choosing the fastest kernel and the
 * default chunk length. It also does what the codec leaves open: it cuts off the bytes that
 * padding stands for and turns a failed decode into an exception.
 */
#include "GLTFBase_Helper.hxx"

#include "GLTFBase_Base64Codec.hxx"

#include <boost/archive/iterators/dataflow_exception.hpp>

namespace orbel {
namespace internal {

namespace {

constexpr char Padding = '=';

[[noreturn]] void ThrowInvalid()
{
    using boost::archive::iterators::dataflow_exception;
    throw dataflow_exception(dataflow_exception::invalid_base64_character);
}

size_t TrailingPadding(const char* text, size_t length)
{
    size_t count = 0;
    while (count < length && text[length - 1 - count] == Padding) {
        ++count;
    }
    return count;
}

}

size_t GLTFBase_Helper::EncodedLength(size_t count)
{
    return GLTFBase_Base64Codec::EncodedLength(count);
}

void GLTFBase_Helper::EncodeBase64(const char* bytes, size_t count, char* text)
{
    GLTFBase_Base64Codec::Encode(bytes, count, text, GLTFBase_Base64Codec::FastestKernel(),
                                 GLTFBase_Base64Codec::DefaultChunkGroups);
}

GLTFBase_ByteString GLTFBase_Helper::EncodeBase64(const char* bytes, size_t count)
{
    GLTFBase_ByteString text(EncodedLength(count), Padding);
    EncodeBase64(bytes, count, &text[0]);
    return text;
}

GLTFBase_ByteString GLTFBase_Helper::DecodeBase64(const char* text, size_t length)
{
    const size_t decoded = GLTFBase_Base64Codec::DecodedLength(length);
    // Keeps the subtraction below from wrapping: "====" would decode to 3 bytes but has 4 padding
    // characters, so it is rejected.
    if (TrailingPadding(text, length) > decoded) {
        ThrowInvalid();
    }
    GLTFBase_ByteString bytes(decoded, '\0');
    if (!GLTFBase_Base64Codec::Decode(text, length, &bytes[0], GLTFBase_Base64Codec::FastestKernel(),
                                      GLTFBase_Base64Codec::DefaultChunkGroups)) {
        ThrowInvalid();
    }
    // Each "=" stands for one byte too many: "TQ==" decodes to 3 bytes and keeps 1.
    bytes.resize(decoded - TrailingPadding(text, length));
    return bytes;
}

}
}
