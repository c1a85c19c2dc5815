#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Microsoft { namespace glTF {

// Decodes slices of base64 text (RFC 4648 alphabet) without decoding the rest.
// "=" counts as zero bits wherever it stands; only the bytes that trailing "="
// stand for are dropped.
class Base64Decoder
{
public:
    // Bytes the text stands for; 0 for malformed text (a length of 1 mod 4, or
    // more trailing "=" than decoded bytes).
    static uint64_t DecodedSize(std::string_view text);

    // Writes bytes [offset, offset + length) of the decoded text to `target`,
    // decoding only the 4-character groups that cover them. Throws GLTFException
    // when the range is not inside DecodedSize or a covered character is not base64.
    static void DecodeRange(std::string_view text, uint64_t offset, size_t length, uint8_t* target);
};

}} // namespace Microsoft::glTF
