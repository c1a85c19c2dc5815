// Kit I/O speed: accessor reads from a base64 data-uri buffer, and GLB Flush of a
// large buffer with the peak of extra memory it needs.
//
// Sizes are moderate by default; set ORBEL_BENCH_BUFFER_MB for larger buffers
// (for example 500 for the Flush figure of a 500 MB buffer).

#include <gltfkit/BufferBuilder.hxx>
#include <gltfkit/GLBResourceWriter.hxx>
#include <gltfkit/GLTFResourceReader.hxx>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// Live heap bytes and their peak, to tell how many copies of the data exist.
namespace {
// Measures accessor reads from an embedded base64 buffer, and the time and extra memory of a GLB
// Flush. The replaced global new and delete route allocations through Track and Untrack, which
// keep a running total of live bytes and its highest value. GlbFlush samples those totals around
// its steps and divides by the data size, which turns them into numbers of copies. Its output goes
// to a stream that only counts, so the sink does not distort the figures.
std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

void* Track(void* memory)
{
    if (!memory) {
        throw std::bad_alloc();
    }
    // Uses the block's usable size, which can exceed the size asked for. Untrack subtracts the
    // same measure, so the total balances without storing sizes.
    const size_t live = g_live += malloc_usable_size(memory);
    size_t peak = g_peak.load();
    // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
    // another has recorded one at least as high.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return memory;
}

// Out of line, so the compiler does not pair a free with the new it inlined.
[[gnu::noinline]] void Untrack(void* memory)
{
    if (memory) {
        // The size must be read before the block is freed.
        g_live -= malloc_usable_size(memory);
        std::free(memory);
    }
}
}

void* operator new(size_t size)
{
    return Track(std::malloc(size));
}
void* operator new[](size_t size)
{
    return Track(std::malloc(size));
}
void operator delete(void* memory) noexcept
{
    Untrack(memory);
}
void operator delete[](void* memory) noexcept
{
    Untrack(memory);
}
// The size passed in is ignored; Untrack asks the allocator, so sized and unsized deletes subtract
// the same amount.
void operator delete(void* memory, size_t) noexcept
{
    Untrack(memory);
}
void operator delete[](void* memory, size_t) noexcept
{
    Untrack(memory);
}

using namespace Microsoft::glTF;

namespace {

constexpr size_t MiB = size_t(1) << 20;
constexpr size_t AccessorBytes = 1 * MiB;

size_t LargeBufferBytes()
{
    const char* value = std::getenv("ORBEL_BENCH_BUFFER_MB");
    // Unset or empty means 64 MiB; a value of 500 gives 524288000 bytes.
    return (value && *value ? std::strtoull(value, nullptr, 10) : 64) * MiB;
}

std::string Base64(const std::vector<uint8_t>& bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Four characters per started group of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Takes whole groups only. Bytes 77, 97, 110 form a 24-bit value whose 6-bit parts are 19, 22,
    // 5, 46, giving "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        text += {alphabet[v >> 18], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], alphabet[v & 63]};
    }
    // One or two bytes remain. Missing bits are zero and '=' fills the group to four characters:
    // the single byte 77 becomes "TQ==".
    if (i < bytes.size()) {
        const uint32_t v = uint32_t(bytes[i]) << 16 | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0);
        text +=
            {alphabet[v >> 18], alphabet[(v >> 12) & 63], i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=', '='};
    }
    return text;
}

// One data-uri buffer of `bufferBytes`, cut into views of AccessorBytes, each with
// one float VEC3 accessor (tight, or in a view of stride 16 when `strided`).
struct DataUriDocument
{
    Document document;
    std::vector<std::string> accessorIds;

    DataUriDocument(size_t bufferBytes, bool strided)
    {
        std::vector<uint8_t> bytes(bufferBytes);
        for (size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = uint8_t(i * 131 + 7);
        }
        Buffer buffer;
        buffer.id = "0";
        buffer.byteLength = bufferBytes;
        buffer.uri = "data:application/octet-stream;base64," + Base64(bytes);
        document.buffers.Append(std::move(buffer));
        const size_t stride = strided ? 16 : 12;
        // Only whole views are made; a remainder shorter than AccessorBytes gets none.
        for (size_t offset = 0; offset + AccessorBytes <= bufferBytes; offset += AccessorBytes) {
            BufferView view;
            view.id = std::to_string(document.bufferViews.Size());
            view.bufferId = "0";
            view.byteOffset = offset;
            view.byteLength = AccessorBytes;
            if (strided) {
                view.byteStride = uint8_t(stride);
            }
            Accessor accessor;
            accessor.id = view.id;
            accessor.bufferViewId = view.id;
            accessor.componentType = ComponentType::Float;
            accessor.type = AccessorType::Vec3;
            // The last element needs just its 12 bytes, not a full stride. Tight gives 1048564 /
            // 12 + 1 = 87381 elements, strided 1048564 / 16 + 1 = 65536; both end at byte 1048572,
            // inside the view.
            accessor.count = (AccessorBytes - 12) / stride + 1;
            // The ids must be copied out before the moves below empty the objects.
            accessorIds.push_back(accessor.id);
            document.bufferViews.Append(std::move(view));
            document.accessors.Append(std::move(accessor));
        }
    }
};

void AccessorReadFromDataUri(benchmark::State& state)
{
    // Generating and encoding the buffer happens before the loop and is not timed.
    const DataUriDocument source(size_t(state.range(0)) * MiB, state.range(1) != 0);
    const GLTFResourceReader reader(nullptr);
    size_t next = 0;
    size_t outputBytes = 0;
    for (auto _ : state) {
        const Accessor& accessor = source.document.accessors.Get(source.accessorIds[next]);
        const std::vector<float> values = reader.ReadBinaryData<float>(source.document, accessor);
        benchmark::DoNotOptimize(values.data());
        // Throughput is based on the floats returned, not on the base64 text or the padding
        // between strided elements.
        outputBytes += values.size() * sizeof(float);
        // Cycles through the accessors so that successive reads hit different offsets; a 4 MiB
        // buffer gives 0, 1, 2, 3, 0. The modulo needs at least one accessor, so the buffer must
        // hold 1 MiB or more.
        next = (next + 1) % source.accessorIds.size();
    }
    state.SetBytesProcessed(int64_t(outputBytes));
}

// Buffer size in MiB (reads must not depend on it), and tight or strided views.
BENCHMARK(AccessorReadFromDataUri)->ArgsProduct({{4, 64, 256}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Counts what is written and keeps nothing, so the output stream adds no copy.
class CountingBuffer : public std::streambuf
{
public:
    size_t written = 0;

protected:
    // No put area is ever set, so block writes arrive here and single characters in overflow.
    // Returning the full count reports success.
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        written += size_t(count);
        return count;
    }
    int_type overflow(int_type c) override
    {
        ++written;
        // Returning eof would mark the stream as failed; not_eof maps it to another value.
        return traits_type::not_eof(c);
    }
};

class CountingStreams : public IStreamWriter
{
public:
    std::shared_ptr<std::ostream> GetOutputStream(const std::string&) const override
    {
        auto buffer = std::make_shared<CountingBuffer>();
        // The stream holds only a raw pointer to its buffer. The deleter captures the shared
        // pointer, which keeps the buffer alive until the stream is deleted.
        return std::shared_ptr<std::ostream>(new std::ostream(buffer.get()), [buffer](std::ostream* s) { delete s; });
    }
};

void GlbFlush(benchmark::State& state)
{
    const size_t bufferBytes = LargeBufferBytes();
    const std::vector<float> values(bufferBytes / sizeof(float), 0.5f);
    // Whole floats only, so this can be up to 3 bytes below the requested size.
    const size_t dataBytes = values.size() * sizeof(float);
    double extraCopiesInFlush = 0;
    double copiesInWriter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BufferBuilder builder(std::make_unique<GLBResourceWriter>(std::make_shared<CountingStreams>()));
        // The order matters: the view goes into the buffer just added, and the accessor into that
        // view.
        builder.AddBuffer(GLBResourceWriter::BinaryBufferId);
        builder.AddBufferView(BufferViewTarget::ArrayBuffer);
        // Sampled after the builder is set up, so the difference covers just what AddAccessor
        // leaves allocated; 1.0 means one full copy.
        const size_t before = g_live;
        builder.AddAccessor(values, AccessorDesc{AccessorType::Scalar, ComponentType::Float, false, 0, {}, {}});
        copiesInWriter = double(g_live - before) / double(dataBytes);
        const size_t live = g_live;
        // Lowers the peak to the current level, so earlier highs, such as those of the setup, do
        // not show up in the Flush figure.
        g_peak = live;
        state.ResumeTiming();

        dynamic_cast<GLBResourceWriter&>(builder.GetResourceWriter())
            .Flush("{\"asset\":{\"version\":\"2.0\"}}", "a.glb");

        state.PauseTiming();
        // With 64 MiB of data, a peak 64 MiB above live reads as 1.0.
        extraCopiesInFlush = double(g_peak - live) / double(dataBytes);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * dataBytes));
    // The counters report the last iteration's copies, since each pass overwrites them.
    state.counters["buffer_MiB"] = double(dataBytes) / double(MiB);
    state.counters["copies_held_by_writer"] = copiesInWriter;
    state.counters["extra_copies_in_flush"] = extraCopiesInFlush;
}

// A fixed count bounds the run: each pass also refills a writer with the whole buffer outside the
// timed part.
BENCHMARK(GlbFlush)->Unit(benchmark::kMillisecond)->Iterations(3);

}

BENCHMARK_MAIN();
