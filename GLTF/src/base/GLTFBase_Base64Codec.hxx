#ifndef ORBEL_GLTFBASE_BASE64CODEC_HXX
#define ORBEL_GLTFBASE_BASE64CODEC_HXX

#include <cstddef>
#include <vector>

namespace orbel {
namespace internal {

// Base64 (RFC 4648 alphabet) at memory speed: kernels for the vector instruction
// sets the processor has, the scalar table where it has none, and long texts cut
// into chunks of whole groups that are coded in parallel. Every kernel and every
// chunk length gives the same result.
class GLTFBase_Base64Codec
{
public:
    enum class Kernel
    {
        Scalar,
        Ssse3,
        Avx2
    };

    // Groups per parallel task: 768 KiB of bytes, 1 MiB of text.
    static constexpr size_t DefaultChunkGroups = size_t(1) << 18;

    // The kernels this processor runs, the scalar table first and the fastest last.
    static std::vector<Kernel> AvailableKernels();
    static Kernel FastestKernel();

    // Characters of the text of the given number of bytes, "=" padding included.
    static size_t EncodedLength(size_t count);

    // Bytes that a text of the given length decodes to before its padding is dropped.
    static size_t DecodedLength(size_t length);

    // Writes the EncodedLength(count) characters of the text of the bytes.
    static void Encode(const char* bytes, size_t count, char* text, Kernel kernel, size_t chunkGroups);

    // Writes the DecodedLength(length) bytes of the text, "=" counting as zero bits.
    // False when a character is neither in the alphabet nor "=", or when the length
    // leaves 1 when divided by 4.
    static bool Decode(const char* text, size_t length, char* bytes, Kernel kernel, size_t chunkGroups);
};

}
}

#endif
