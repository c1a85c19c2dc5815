#ifndef ORBEL_TESTS_PATTERNBYTES_HXX
#define ORBEL_TESTS_PATTERNBYTES_HXX

#include <cstddef>
#include <string>

namespace BaseTest {

// Bytes that differ from their neighbours, so that a misplaced piece shows.
inline std::string PatternBytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    }
    return bytes;
}

}

#endif
