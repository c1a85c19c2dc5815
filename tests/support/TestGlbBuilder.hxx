#ifndef ORBEL_TESTS_TESTGLBBUILDER_HXX
#define ORBEL_TESTS_TESTGLBBUILDER_HXX

#include <cstdint>
#include <cstring>
#include <string>

// Assembles GLB container bytes in memory: the JSON chunk padded with spaces, the
// binary chunk (when not empty) padded with zero bytes, lengths as the format says.
// Tests that need a lying container edit the result.
class TestGlbBuilder
{
public:
    static constexpr uint32_t Magic = 0x46546C67;
    static constexpr uint32_t Version = 2;
    static constexpr uint32_t JsonChunk = 0x4E4F534A;
    static constexpr uint32_t BinChunk = 0x004E4942;
    static constexpr size_t TotalLengthOffset = 8;

    static std::string Build(std::string json, std::string binary = std::string())
    {
        while (json.size() % 4 != 0) {
            json += ' ';
        }
        while (binary.size() % 4 != 0) {
            binary += '\0';
        }
        std::string bytes;
        const size_t total = 12 + 8 + json.size() + (binary.empty() ? 0 : 8 + binary.size());
        AppendWord(bytes, Magic);
        AppendWord(bytes, Version);
        AppendWord(bytes, static_cast<uint32_t>(total));
        AppendWord(bytes, static_cast<uint32_t>(json.size()));
        AppendWord(bytes, JsonChunk);
        bytes += json;
        if (!binary.empty()) {
            AppendWord(bytes, static_cast<uint32_t>(binary.size()));
            AppendWord(bytes, BinChunk);
            bytes += binary;
        }
        return bytes;
    }

    static void SetWord(std::string& bytes, size_t offset, uint32_t value)
    {
        std::memcpy(&bytes[offset], &value, sizeof(value));
    }

private:
    static void AppendWord(std::string& bytes, uint32_t value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
};

#endif
