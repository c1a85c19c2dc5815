/*
 * Writes text and binary glTF files and checks what GLTFRM_Parser makes of them: true, false or an
 * exception, and the state it leaves in the reader context. The state is replaced on success and
 * kept on any failure, so a context can be used again after a bad file. The last two tests look at
 * the buffers of the parsed document, whose bytes are turned into data URIs wherever they came
 * from, with a bare prefix where no bytes were found.
 */
#include "ImportTestSupport.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFBase_Helper.hxx"
#include "GLTFRM_Parser.hxx"

#include <gltfkit/GLBLayout.hxx>

#include <gtest/gtest.h>

#include <filesystem>

using namespace orbel;
using namespace orbel::internal;
using namespace ImportTest;
namespace GLBLayout = Microsoft::glTF::GLBLayout;

namespace {

// Start of the uri given to a buffer whose bytes the parser fetched itself; with nothing behind it
// the buffer is empty.
const std::string Prefix = "data:application/octet-stream;base64,";

std::string Triangle()
{
    return MeshFile({{0, 0, 0, 1, 0, 0, 0, 1, 0}}).Text();
}

// Overwrites a length of a container, so that it lies.
void SetWord(std::string& bytes, uint64_t offset, uint32_t value)
{
    GLBLayout::WriteUInt32(reinterpret_cast<uint8_t*>(&bytes[offset]), value);
}

// Uses a new parser for each call, so the context is all that carries over from one file to the
// next.
bool Parse(const std::string& path, GLTFBase_ReaderContext& context)
{
    GLTFRM_Parser parser;
    return parser.Parse(Base_UTF16String(path.c_str()), context);
}

std::string Payload(const std::string& uri)
{
    // Seven is the length of "base64,". The uri must contain it: npos + 7 would wrap round and cut
    // the text at index 6.
    const auto text = uri.substr(uri.find("base64,") + 7);
    const auto bytes = GLTFBase_Helper::DecodeBase64(text.data(), text.size());
    // Built with an explicit size, as the bytes may hold zeros.
    return std::string(bytes.data(), bytes.size());
}

}

TEST(GLTFRM_ParserTest, OutcomeTable)
{
    TestTempDir dir;
    const std::string glb = GLBLayout::Assemble(Triangle(), {});
    std::string lyingLength = glb;
    SetWord(lyingLength, GLBLayout::TotalLengthOffset, static_cast<uint32_t>(glb.size() + 4));
    std::string lyingChunk = glb;
    // Claims a JSON chunk of 1 GiB in a file that is far smaller.
    SetWord(lyingChunk, GLBLayout::JsonChunkOffset, 1u << 30);
    std::string wrongMagic = glb;
    wrongMagic[0] = 'x';

    enum Outcome
    {
        True,
        False,
        Throws
    };
    // The extension picks the format, without regard to case, and an unknown one is refused even
    // with valid text inside. The two formats fail differently: faulty JSON or a schema violation
    // in a text file gives false, while a damaged container throws. Ten bytes are less than the 12
    // of a GLB header, and the truncated file lacks four bytes of the length it states.
    const struct
    {
        const char* name;
        std::string bytes;
        Outcome outcome;
    } cases[] = {
        {"good.gltf", Triangle(), True},
        {"good.glb", glb, True},
        {"upper.GLB", glb, True},
        {"empty.gltf", "{}", False},
        {"syntax.gltf", "{\"asset\":", False},
        {"schema.gltf", R"({"asset":{"version":"2.0"},"nodes":[{"mesh":-1}]})", False},
        {"model.obj", Triangle(), False},
        {"lying-length.glb", lyingLength, Throws},
        {"lying-chunk.glb", lyingChunk, Throws},
        {"wrong-magic.glb", wrongMagic, Throws},
        {"short.glb", glb.substr(0, 10), Throws},
        {"truncated.glb", glb.substr(0, glb.size() - 4), Throws},
    };
    for (const auto& c : cases) {
        GLTFBase_ReaderContext context;
        // Holds on to the old state, so a new one cannot come to lie at the same address and pass
        // for it.
        const auto before = context.state;
        const std::string path = dir.Write(c.name, c.bytes);
        if (c.outcome == Throws) {
            EXPECT_THROW(Parse(path, context), Microsoft::glTF::GLTFException) << c.name;
        } else {
            EXPECT_EQ(Parse(path, context), c.outcome == True) << c.name;
        }
        EXPECT_EQ(context.state == before, c.outcome != True) << c.name;
    }
}

TEST(GLTFRM_ParserTest, MissingFiles)
{
    TestTempDir dir;
    GLTFBase_ReaderContext context;
    EXPECT_FALSE(Parse(dir.File("none.gltf"), context));
    // The formats differ here as well: a missing text file gives false, a missing container
    // throws.
    EXPECT_THROW(Parse(dir.File("none.glb"), context), Microsoft::glTF::GLTFException);
    std::filesystem::create_directory(dir.File("folder.gltf"));
    EXPECT_FALSE(Parse(dir.File("folder.gltf"), context));
}

TEST(GLTFRM_ParserTest, FailedParseKeepsPreviousState)
{
    TestTempDir dir;
    GLTFBase_ReaderContext context;
    ASSERT_TRUE(Parse(dir.Write("a.gltf", Triangle()), context));
    const auto first = context.state;
    EXPECT_FALSE(Parse(dir.Write("b.gltf", "{}"), context));
    EXPECT_EQ(context.state, first);
    EXPECT_EQ(context.state->document.meshes.Size(), 1u);
}

TEST(GLTFRM_ParserTest, BuffersBecomeDataUris)
{
    TestTempDir dir;
    // The length is explicit because the literal's zero bytes would otherwise end the string; they
    // show that the file is read and encoded as binary.
    const std::string first("\x01\x02\x03\x00\x00", 5);
    const std::string second = "second buffer";
    dir.Write("one.bin", first);
    dir.Write("sub/two.bin", second);
    std::filesystem::create_directory(dir.File("folder.bin"));
    TestGltfJson file;
    file.scenes.clear();
    // In order of their ids, 0 to 5: a file beside the model, one in a subfolder, a data URI that
    // must stay as it is, a file that does not exist, a folder, and a buffer without uri.
    file.buffers = R"([{"byteLength":5,"uri":"one.bin"},{"byteLength":13,"uri":"sub/two.bin"},)"
                   R"({"byteLength":4,"uri":"data:application/gltf-buffer;base64,AAECAw=="},)"
                   R"({"byteLength":4,"uri":"missing.bin"},{"byteLength":4,"uri":"folder.bin"},)"
                   R"({"byteLength":4}])";
    GLTFBase_ReaderContext context;
    ASSERT_TRUE(Parse(dir.Write("model.gltf", file.Text()), context));
    const auto& buffers = context.state->document.buffers;
    ASSERT_EQ(buffers.Size(), 6u);
    EXPECT_EQ(buffers.Get("0").uri, Prefix + TestByteBuffer::Base64(first));
    EXPECT_EQ(Payload(buffers.Get("0").uri), first);
    EXPECT_EQ(Payload(buffers.Get("1").uri), second);
    EXPECT_EQ(buffers.Get("2").uri, "data:application/gltf-buffer;base64,AAECAw==");
    // Bytes that cannot be read do not fail the parse. The declared byteLength stays at 4 all the
    // same, so whoever reads accessors must not take it for the number of bytes present.
    EXPECT_EQ(buffers.Get("3").uri, Prefix);
    EXPECT_EQ(buffers.Get("4").uri, Prefix);
    // A buffer without uri in a text file has no bytes behind the JSON.
    EXPECT_EQ(buffers.Get("5").uri, Prefix);
    EXPECT_EQ(buffers.Get("3").byteLength, 4u);
}

TEST(GLTFRM_ParserTest, GlbBinaryChunkBecomesDataUri)
{
    TestTempDir dir;
    TestGltfJson file;
    file.scenes.clear();
    file.buffers = R"([{"byteLength":5}])";
    // Trailing spaces are JSON whitespace: they alter the length of the chunk but not the
    // document, and the binary chunk must still be found behind it.
    const std::string json = file.Text() + "  ";
    const std::string binary("\x09\x08\x07\x06\x05", 5);
    GLTFBase_ReaderContext context;
    ASSERT_TRUE(Parse(dir.Write("model.glb", GLBLayout::Assemble(json, binary)), context));
    // The chunk keeps the zero bytes that pad it to a multiple of four.
    EXPECT_EQ(Payload(context.state->document.buffers.Get("0").uri), binary + std::string(3, '\0'));

    // A container without binary chunk gives the bare prefix.
    ASSERT_TRUE(Parse(dir.Write("nochunk.glb", GLBLayout::Assemble(json, {})), context));
    EXPECT_EQ(context.state->document.buffers.Get("0").uri, Prefix);
}
