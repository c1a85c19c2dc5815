// Base64 throughput of every kernel the processor has, on one chunk (one thread) and
// in parallel chunks, over a 64 MiB buffer: bytes/s of the binary side.

#include "GLTFBase_Base64Codec.hxx"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using orbel::internal::GLTFBase_Base64Codec;
using Kernel = GLTFBase_Base64Codec::Kernel;

namespace {

constexpr size_t BufferBytes = size_t(64) << 20;
// One chunk holds the whole buffer: the kernel alone, on one thread.
constexpr size_t WholeBuffer = BufferBytes;

// The buffer is filled on the first call and then shared by every benchmark. Both callers fetch it
// before their timed loop, so filling it is never measured.
const std::string& Bytes()
{
    static const std::string bytes = [] {
        std::string b(BufferBytes, '\0');
        // The fixed seed gives the same bytes in every run, which keeps figures comparable between
        // runs.
        std::mt19937 random(1);
        for (auto& c : b) {
            // Each draw has 32 bits, of which the cast keeps the low eight.
            c = static_cast<char>(random());
        }
        return b;
    }();
    return bytes;
}

bool Available(Kernel kernel)
{
    for (Kernel k : GLTFBase_Base64Codec::AvailableKernels()) {
        if (k == kernel) {
            return true;
        }
    }
    return false;
}

// chunkGroups counts groups, not bytes. WholeBuffer passes the byte count, 67108864, well above
// the roughly 22.4 million three-byte groups in the buffer, so nothing is split.
void Encode(benchmark::State& state, Kernel kernel, size_t chunkGroups)
{
    // Checked before any work, so a kernel the processor lacks is reported as an error instead of
    // being run.
    if (!Available(kernel)) {
        state.SkipWithError("kernel not supported by this processor");
        return;
    }
    const std::string& bytes = Bytes();
    std::string text(GLTFBase_Base64Codec::EncodedLength(bytes.size()), '\0');
    for (auto _ : state) {
        GLTFBase_Base64Codec::Encode(bytes.data(), bytes.size(), &text[0], kernel, chunkGroups);
        benchmark::DoNotOptimize(text.data());
    }
    // Counts the binary bytes, not the text, which is a third longer: ten iterations count as 640
    // MiB here and in Decode, so the two rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void Decode(benchmark::State& state, Kernel kernel, size_t chunkGroups)
{
    if (!Available(kernel)) {
        state.SkipWithError("kernel not supported by this processor");
        return;
    }
    const std::string& bytes = Bytes();
    std::string text(GLTFBase_Base64Codec::EncodedLength(bytes.size()), '\0');
    // The input is made outside the timed loop and with the same kernel for every benchmark, so
    // the decoders all read identical text.
    GLTFBase_Base64Codec::Encode(bytes.data(), bytes.size(), &text[0], Kernel::Scalar, WholeBuffer);
    std::string decoded(GLTFBase_Base64Codec::DecodedLength(text.size()), '\0');
    for (auto _ : state) {
        if (!GLTFBase_Base64Codec::Decode(text.data(), text.size(), &decoded[0], kernel, chunkGroups)) {
            // After SkipWithError the loop must be left at once, hence the return.
            state.SkipWithError("decoding failed");
            return;
        }
        benchmark::DoNotOptimize(decoded.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

}

BENCHMARK_CAPTURE(Encode, Scalar_OneThread, Kernel::Scalar, WholeBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, Ssse3_OneThread, Kernel::Ssse3, WholeBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, Avx2_OneThread, Kernel::Avx2, WholeBuffer)->Unit(benchmark::kMillisecond);
// Chunks may run on other threads, whose work the main thread's CPU time would miss, so the rate
// is taken from wall-clock time.
BENCHMARK_CAPTURE(Encode, Fastest_Chunked, GLTFBase_Base64Codec::FastestKernel(),
                  GLTFBase_Base64Codec::DefaultChunkGroups)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Decode, Scalar_OneThread, Kernel::Scalar, WholeBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Ssse3_OneThread, Kernel::Ssse3, WholeBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Avx2_OneThread, Kernel::Avx2, WholeBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Fastest_Chunked, GLTFBase_Base64Codec::FastestKernel(),
                  GLTFBase_Base64Codec::DefaultChunkGroups)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
