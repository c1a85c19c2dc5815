/*
 * Checks how BufferBuilder lays out views and accessors, using memory streams in place of files. A
 * test adds a buffer, then a view, then accessors, and the bytes go to the stream as they are
 * added. Output then hands the collected buffers, views and accessors to a Document and empties
 * the builder. The expected offsets, lengths and bytes are written out by hand, and calls out of
 * order or with bad arguments must throw GLTFException.
 */
#include <gltfkit/BufferBuilder.hxx>
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/GLTFResourceReader.hxx>
#include <gltfkit/GLTFResourceWriter.hxx>

#include "KitMemoryStreams.hxx"
#include "KitTestSupport.hxx"

#include <gtest/gtest.h>

#include <functional>

using namespace Microsoft::glTF;

namespace {

// A builder with one buffer and a handle to the streams its writer fills. They are shared with the
// writer, so Bytes shows what has been written even before Output is called. The stream's name is
// the buffer id with .bin added.
struct Built
{
    std::shared_ptr<KitTest::MemoryStreamWriter> streams = std::make_shared<KitTest::MemoryStreamWriter>();
    std::unique_ptr<BufferBuilder> builder;

    explicit Built(IdGenerator accessorIds = {})
    {
        // Empty generators leave the numbering to the builder, which counts from 0.
        builder = std::make_unique<BufferBuilder>(std::make_unique<GLTFResourceWriter>(streams), IdGenerator(),
                                                  IdGenerator(), std::move(accessorIds));
        builder->AddBuffer("model");
    }

    std::string Bytes() const { return streams->Text("model.bin"); }
};

AccessorDesc Desc(AccessorType type, ComponentType componentType)
{
    AccessorDesc desc;
    desc.accessorType = type;
    desc.componentType = componentType;
    return desc;
}

TEST(BufferBuilderTest, AlignsAfterAnOddLengthView)
{
    Built built;
    const BufferView& raw = built.builder->AddBufferView("abc", 3);
    EXPECT_EQ(raw.byteOffset, 0u);
    EXPECT_EQ(raw.byteLength, 3u);
    EXPECT_FALSE(raw.target.HasValue());

    // Three bytes are in the buffer, so one zero byte is added and the view starts at 4.
    const BufferView& view = built.builder->AddBufferView(BufferViewTarget::ArrayBuffer);
    EXPECT_EQ(view.byteOffset, 4u);
    const Accessor& accessor =
        built.builder->AddAccessor(std::vector<float>{1.f, 2.f}, Desc(AccessorType::Vec2, ComponentType::Float));
    EXPECT_EQ(accessor.byteOffset, 0u);
    EXPECT_EQ(accessor.bufferViewId, view.id);
    // The view is held by reference, and its length grows when an accessor is added: two floats
    // give 8 bytes. The buffer then has 4 + 8 = 12.
    EXPECT_EQ(view.byteLength, 8u);

    // The explicit length keeps the padding byte, where a plain literal would end before it.
    std::string expected = std::string("abc\0", 4);
    KitTest::AppendLE(expected, 1.f);
    KitTest::AppendLE(expected, 2.f);
    EXPECT_EQ(built.Bytes(), expected);

    Document document;
    built.builder->Output(document);
    EXPECT_EQ(document.buffers.Get("model").byteLength, 12u);
    EXPECT_EQ(document.buffers.Get("model").uri, "model.bin");
}

TEST(BufferBuilderTest, AccessorsAlignToTheirComponentSize)
{
    Built built;
    built.builder->AddBufferView(BufferViewTarget::ElementArrayBuffer);
    built.builder->AddAccessor(std::vector<uint8_t>{1, 2, 3}, Desc(AccessorType::Scalar, ComponentType::UnsignedByte));
    // The bytes end at 3, and a 2-byte component needs an even offset, so the accessor starts at
    // 4. It ends at 6, and the 4-byte one moves to 8.
    const Accessor& shorts =
        built.builder->AddAccessor(std::vector<uint16_t>{4}, Desc(AccessorType::Scalar, ComponentType::UnsignedShort));
    EXPECT_EQ(shorts.byteOffset, 4u);
    const Accessor& ints =
        built.builder->AddAccessor(std::vector<uint32_t>{5}, Desc(AccessorType::Scalar, ComponentType::UnsignedInt));
    EXPECT_EQ(ints.byteOffset, 8u);
    EXPECT_EQ(built.Bytes(), std::string("\x01\x02\x03\0\x04\0\0\0\x05\0\0\0", 12));
}

TEST(BufferBuilderTest, AccessorOverValuesHeldOutsideAVector)
{
    Built built;
    built.builder->AddBufferView(BufferViewTarget::ElementArrayBuffer);
    const uint32_t values[] = {7, 8, 9};
    const Accessor& accessor =
        built.builder->AddAccessor(values, 2, Desc(AccessorType::Scalar, ComponentType::UnsignedInt));
    // The count is in elements and comes from the caller, so the 9 is not written.
    EXPECT_EQ(accessor.count, 2u);
    EXPECT_EQ(built.Bytes(), std::string("\x07\0\0\0\x08\0\0\0", 8));
}

TEST(BufferBuilderTest, AccessorIdsComeFromTheGenerator)
{
    Document document;
    // The generator captures the document by reference, so the document has to outlive the
    // builder's use of it. It runs before the new accessor is counted: 0 + 0 gives the first id.
    Built built([&document](const BufferBuilder& builder) {
        return std::to_string(document.accessors.Size() + builder.GetAccessorCount());
    });
    const auto addFloats = [&built] {
        built.builder->AddBufferView(BufferViewTarget::ArrayBuffer);
        return built.builder->AddAccessor(std::vector<float>{1.f}, Desc(AccessorType::Scalar, ComponentType::Float)).id;
    };
    EXPECT_EQ(addFloats(), "0");
    Accessor direct;
    // Nothing in the document and one accessor in the builder give 1. The next call sees 1 + 1 and
    // gives 2, so the two sources do not clash.
    direct.id = std::to_string(document.accessors.Size() + built.builder->GetAccessorCount());
    document.accessors.Append(std::move(direct));
    EXPECT_EQ(addFloats(), "2");
    EXPECT_EQ(built.builder->GetAccessorCount(), 2u);
    EXPECT_EQ(built.builder->GetBufferViewCount(), 2u);

    built.builder->Output(document);
    EXPECT_EQ(built.builder->GetAccessorCount(), 0u);
    ASSERT_EQ(document.accessors.Size(), 3u);
    // The accessor appended directly came first, so the document holds 1, 0, 2 in this order.
    EXPECT_EQ(document.accessors.Get(1).id, "0");
    EXPECT_EQ(document.accessors.Get(2).id, "2");
    EXPECT_EQ(document.bufferViews.Get(0).id, "0");
    EXPECT_EQ(document.bufferViews.Get(1).id, "1");
}

TEST(BufferBuilderTest, DuplicateIdsThrowTheContainerText)
{
    Built built([](const BufferBuilder&) { return std::string("same"); });
    built.builder->AddBufferView(BufferViewTarget::ElementArrayBuffer);
    built.builder->AddAccessor(std::vector<uint32_t>{1}, Desc(AccessorType::Scalar, ComponentType::UnsignedInt));
    const std::string duplicate = "key same already exists in IndexedContainer";
    EXPECT_EQ(KitTest::ThrownText([&] {
                  built.builder->AddAccessor(std::vector<uint32_t>{2},
                                             Desc(AccessorType::Scalar, ComponentType::UnsignedInt));
              }),
              duplicate);

    Document document;
    Accessor taken;
    taken.id = "same";
    document.accessors.Append(std::move(taken));
    EXPECT_EQ(KitTest::ThrownText([&] { built.builder->Output(document); }), duplicate);
    EXPECT_EQ(document.buffers.Size(), 0u); // nothing was handed over
    // The failed Output leaves the accessor in the builder.
    EXPECT_EQ(built.builder->GetAccessorCount(), 1u);
}

TEST(BufferBuilderTest, OutputLeavesOutBuffersWithoutBytes)
{
    const auto streams = std::make_shared<KitTest::MemoryStreamWriter>();
    BufferBuilder builder(std::make_unique<GLTFResourceWriter>(streams));
    EXPECT_EQ(builder.AddBuffer().id, "0");
    Document document;
    builder.Output(document);
    EXPECT_EQ(document.buffers.Size(), 0u);
    // A buffer's stream is opened with its first bytes, so none exists here.
    EXPECT_TRUE(streams->streams.empty());

    builder.AddBuffer("b");
    builder.AddBufferView(BufferViewTarget::ArrayBuffer);
    EXPECT_THROW(builder.Output(document), GLTFException); // a view without bytes
}

TEST(BufferBuilderTest, MatrixColumnsArePaddedAndReadBack)
{
    Built built;
    built.builder->AddBufferView();
    // Taken as a copy, because Output empties the builder and the id is needed afterwards.
    const Accessor accessor = built.builder->AddAccessor(std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                         Desc(AccessorType::Mat3, ComponentType::UnsignedByte));
    // Each column of a matrix starts at a multiple of 4 bytes, so three 3-byte columns take 12
    // bytes. Reading takes the padding out again and gives 9 values.
    EXPECT_EQ(built.Bytes(), std::string("\x01\x02\x03\0\x04\x05\x06\0\x07\x08\x09\0", 12));

    Document document;
    built.builder->Output(document);
    auto files = std::make_shared<KitTest::MemoryStreamReader>();
    files->files["model.bin"] = built.Bytes();
    const GLTFResourceReader reader(files);
    EXPECT_EQ(reader.ReadBinaryData<uint8_t>(document, document.accessors.Get(accessor.id)),
              std::vector<uint8_t>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(BufferBuilderTest, KeepsMinMaxAndNormalized)
{
    Built built;
    built.builder->AddBufferView(BufferViewTarget::ArrayBuffer);
    AccessorDesc desc = Desc(AccessorType::Vec2, ComponentType::UnsignedShort);
    desc.normalized = true;
    desc.minValues = {0.f, 1.f};
    desc.maxValues = {2.f, 3.f};
    const Accessor& accessor = built.builder->AddAccessor(std::vector<uint16_t>{0, 1, 2, 3}, desc);
    EXPECT_TRUE(accessor.normalized);
    EXPECT_EQ(accessor.count, 2u);
    EXPECT_EQ(accessor.type, AccessorType::Vec2);
    EXPECT_EQ(accessor.min, desc.minValues);
    EXPECT_EQ(accessor.max, desc.maxValues);
}

struct MisuseCase
{
    const char* name;
    std::function<void(BufferBuilder&)> action;
};

TEST(BufferBuilderTest, MisuseThrows)
{
    // Adds a valid view first, so that the accessor is the step that fails.
    const auto floats = [](BufferBuilder& builder, std::vector<float> values, AccessorDesc desc) {
        builder.AddBufferView(BufferViewTarget::ArrayBuffer);
        builder.AddAccessor(values, desc);
    };
    const AccessorDesc vec3 = Desc(AccessorType::Vec3, ComponentType::Float);
    AccessorDesc badMin = vec3;
    badMin.minValues = {0.f};
    AccessorDesc offset = vec3;
    offset.byteOffset = 4;
    const MisuseCase cases[] = {
        {"view without buffer", [](BufferBuilder& b) { b.AddBufferView(); }},
        {"accessor without view",
         [](BufferBuilder& b) {
             b.AddBuffer();
             b.AddAccessor(std::vector<float>{1.f}, Desc(AccessorType::Scalar, ComponentType::Float));
         }},
        {"values of another type",
         [&](BufferBuilder& b) {
             b.AddBuffer();
             b.AddBufferView();
             // The value type has the same size as a float, so the type itself has to be checked
             // and not the byte count.
             b.AddAccessor(std::vector<uint32_t>{1}, vec3);
         }},
        {"no elements",
         [&](BufferBuilder& b) {
             b.AddBuffer();
             floats(b, {}, vec3);
         }},
        {"partial element",
         [&](BufferBuilder& b) {
             b.AddBuffer();
             floats(b, {1.f, 2.f}, vec3);
         }},
        {"min of the wrong length",
         [&](BufferBuilder& b) {
             b.AddBuffer();
             floats(b, {1.f, 2.f, 3.f}, badMin);
         }},
        {"byte offset given",
         [&](BufferBuilder& b) {
             b.AddBuffer();
             floats(b, {1.f, 2.f, 3.f}, offset);
         }},
        {"second accessor in a vertex view",
         [&](BufferBuilder& b) {
             b.AddBuffer();
             floats(b, {1.f, 2.f, 3.f}, vec3);
             // A view for vertices takes one accessor, while the element array view of an earlier
             // test takes three.
             b.AddAccessor(std::vector<float>{1.f, 2.f, 3.f}, vec3);
         }},
        {"empty data view",
         [](BufferBuilder& b) {
             b.AddBuffer();
             b.AddBufferView("", 0);
         }},
        {"bad byte stride",
         [](BufferBuilder& b) {
             b.AddBuffer();
             // glTF wants a stride that is a multiple of 4, from 4 to 252.
             b.AddBufferView("abcdef", 6, size_t(6));
         }},
        {"accessor after a data view",
         [&](BufferBuilder& b) {
             b.AddBuffer();
             b.AddBufferView("abcd", 4);
             b.AddAccessor(std::vector<float>{1.f, 2.f, 3.f}, vec3);
         }},
    };
    for (const MisuseCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new builder for each case, so a buffer or view left by one does not hide a missing one
        // in the next.
        BufferBuilder builder(std::make_unique<GLTFResourceWriter>(std::make_shared<KitTest::MemoryStreamWriter>()));
        EXPECT_THROW(test.action(builder), GLTFException);
    }
    // A null writer is accepted at construction and throws once it is needed.
    BufferBuilder withoutWriter(nullptr);
    EXPECT_THROW(withoutWriter.AddBuffer("x"), GLTFException);
    EXPECT_THROW(withoutWriter.GetResourceWriter(), GLTFException);
}

}
