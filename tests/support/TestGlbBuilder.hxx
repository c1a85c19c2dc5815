#ifndef ORBEL_TESTS_TESTGLBBUILDER_HXX
#define ORBEL_TESTS_TESTGLBBUILDER_HXX

#include <gltfkit/GLBLayout.hxx>

#include <cstdint>
#include <cstring>
#include <string>

// GLB container bytes in memory, laid out by the kit. Tests that need a lying
// container edit the result.
class TestGlbBuilder
{
public:
    static constexpr size_t TotalLengthOffset = Microsoft::glTF::GLBLayout::TotalLengthOffset;

    static std::string Build(const std::string& json, const std::string& binary = std::string())
    {
        return Microsoft::glTF::GLBLayout::Assemble(json, binary);
    }

    static void SetWord(std::string& bytes, size_t offset, uint32_t value)
    {
        std::memcpy(&bytes[offset], &value, sizeof(value));
    }
};

#endif
