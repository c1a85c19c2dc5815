#ifndef ORBEL_FUZZ_GLBMUTATOR_HXX
#define ORBEL_FUZZ_GLBMUTATOR_HXX

#include <gltfkit/GLBLayout.hxx>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Mutations for GLB inputs. A change of the raw bytes nearly always breaks the
// container's lengths, so most mutations change only the JSON chunk and lay the
// container out again around it; the others change the raw bytes, which keeps
// the container's own checks covered.
class GlbMutator
{
public:
    static size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
    {
        namespace Glb = Microsoft::glTF::GLBLayout;
        constexpr unsigned RawMutationShare = 4; // one mutation in four
        std::minstd_rand random(seed);
        if (random() % RawMutationShare == 0 || !HasJsonChunk(data, size)) {
            return LLVMFuzzerMutate(data, size, maxSize);
        }
        const size_t jsonLength = Glb::ReadUInt32(data + JsonLengthOffset);
        const size_t restOffset = JsonOffset + jsonLength;
        const std::vector<uint8_t> rest(data + restOffset, data + size);
        const size_t jsonRoom = maxSize - JsonOffset - rest.size();
        std::vector<uint8_t> json(data + JsonOffset, data + restOffset);
        json.resize(jsonRoom);
        json.resize(LLVMFuzzerMutate(json.data(), jsonLength, jsonRoom));
        json.resize(Glb::PaddedLength(json.size()), Glb::JsonPadding);

        const size_t total = JsonOffset + json.size() + rest.size();
        if (total > maxSize) {
            return LLVMFuzzerMutate(data, size, maxSize);
        }
        Glb::WriteUInt32(data + TotalLengthOffset, static_cast<uint32_t>(total));
        Glb::WriteUInt32(data + JsonLengthOffset, static_cast<uint32_t>(json.size()));
        std::copy(rest.begin(), rest.end(), std::copy(json.begin(), json.end(), data + JsonOffset));
        return total;
    }

private:
    static constexpr size_t TotalLengthOffset = Microsoft::glTF::GLBLayout::TotalLengthOffset;
    static constexpr size_t JsonLengthOffset = Microsoft::glTF::GLBLayout::JsonChunkOffset;
    static constexpr size_t JsonOffset = Microsoft::glTF::GLBLayout::JsonDataOffset;

    // A header with the magic and a first chunk that lies inside the input.
    static bool HasJsonChunk(const uint8_t* data, size_t size)
    {
        namespace Glb = Microsoft::glTF::GLBLayout;
        return size >= JsonOffset && Glb::ReadUInt32(data) == Glb::Magic &&
            Glb::ReadUInt32(data + JsonLengthOffset) <= size - JsonOffset;
    }
};

#endif
