#ifndef ORBEL_BASE_UUID_HXX
#define ORBEL_BASE_UUID_HXX

#include "Base_UTF16String.hxx"

#include <array>
#include <cstdint>

namespace orbel {

class Base_Uuid
{
public:
    static constexpr size_t ByteCount = 16;

    // Version 4, from a generator that the operating system seeds; safe from
    // several threads.
    static Base_Uuid CreateRandom();

    // Lower-case hexadecimal in groups 8-4-4-4-12.
    Base_UTF16String ToString() const;

private:
    explicit Base_Uuid(const std::array<uint8_t, ByteCount>& bytes) noexcept;

    std::array<uint8_t, ByteCount> myBytes;
};

}

#endif
