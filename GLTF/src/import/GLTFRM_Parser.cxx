#include "GLTFRM_Parser.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFBase_Helper.hxx"
#include "GLTFBase_StreamReader.hxx"

#include "Base_Allocator.hxx"
#include "Base_Helper.hxx"
#include "Base_Logger.hxx"
#include "Base_Parallel.hxx"

#include <draco/compression/decode.h>
#include <gltfkit/GLBLayout.hxx>
#include <gltfkit/HugePages.hxx>

#include <iterator>
#include <vector>

namespace orbel {
namespace internal {

namespace {

using namespace Microsoft::glTF;

// GLB header, JSON chunk header and binary chunk header come before the binary data.
constexpr uint64_t GlbBinaryDataOffset = GLBLayout::JsonDataOffset + GLBLayout::ChunkHeaderSize;

// Whole base64 groups, so that chunks encode to one text; large enough that every
// core gets a share of each.
constexpr size_t EncodeChunkLength = 3 * 4 * 1024 * 1024;

// Required extensions that move or multiply geometry and that the module does not
// decode: a file that needs one would read as a model without that geometry.
const char* const UnreadableRequiredExtensions[] = {
    "EXT_meshopt_compression",
    "KHR_meshopt_compression",
    "EXT_mesh_gpu_instancing",
};

using BufferBytesCache = std::unordered_map<std::string, GLTFBase_ByteString>;

std::string ReadWholeStream(std::istream& stream)
{
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The data uri of the stream's bytes from the offset on, encoded chunk by chunk
// straight into the uri, so that neither the file nor a copy of its text is ever
// held beside it.
std::string EncodeStreamFrom(std::istream& stream, uint64_t offset)
{
    std::string text(GLTFBase_Constants::DataUriPrefix);
    stream.seekg(0, std::ios::end);
    const std::streamoff end = stream.tellg();
    if (!stream || end < 0 || static_cast<uint64_t>(end) <= offset) {
        return text;
    }
    const uint64_t available = static_cast<uint64_t>(end) - offset;
    text.reserve(text.size() + GLTFBase_Helper::EncodedLength(available));
    Microsoft::glTF::HugePages::Advise(text.data(), text.capacity());
    stream.seekg(static_cast<std::streamoff>(offset));
    std::vector<char> chunk(static_cast<size_t>(std::min<uint64_t>(available, EncodeChunkLength)));
    while (stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<size_t>(stream.gcount());
        if (got == 0) {
            break;
        }
        const size_t end = text.size();
        text.resize(end + GLTFBase_Helper::EncodedLength(got));
        GLTFBase_Helper::EncodeBase64(chunk.data(), got, &text[end]);
    }
    return text;
}

// Every buffer becomes inline: an external file, or the binary chunk of a .glb
// for a buffer without uri. A file that cannot be read gives the bare prefix.
void ConvertBuffersToDataUris(const Base_UTF16String& path, GLTFBase_ParseState& state, uint64_t jsonLength)
{
    Base_UTF16String folder;
    Base_UTF16String name;
    Base_Helper::FileDir(path, folder);
    Base_Helper::FileName(path, name);
    const GLTFBase_StreamReader reader(folder);

    std::vector<std::string> ids;
    for (const Buffer& buffer : state.document.buffers.Elements()) {
        ids.push_back(buffer.id);
    }
    for (const std::string& id : ids) {
        Buffer copy = state.document.buffers.Get(id);
        if (copy.uri.find(GLTFBase_Constants::Base64Marker) != std::string::npos) {
            continue;
        }
        const bool external = !copy.uri.empty();
        const auto stream = external ? reader.GetInputStream(copy.uri) : reader.GetInputStream(name);
        const uint64_t offset = external ? 0 : jsonLength + GlbBinaryDataOffset;
        copy.uri = EncodeStreamFrom(*stream, offset);
        state.document.buffers.Remove(id);
        state.document.buffers.Append(std::move(copy), AppendIdPolicy::ThrowOnEmpty);
    }
}

// The decoded bytes of a buffer, decoded once per pass however many views use it.
const GLTFBase_ByteString& GetBufferBytes(const Buffer& buffer, BufferBytesCache& cache)
{
    const auto found = cache.find(buffer.id);
    if (found != cache.end()) {
        return found->second;
    }
    const size_t marker = buffer.uri.find(GLTFBase_Constants::Base64Marker);
    const size_t payload = marker == std::string::npos
        ? buffer.uri.size()
        : marker + std::char_traits<char>::length(GLTFBase_Constants::Base64Marker);
    auto bytes = GLTFBase_Helper::DecodeBase64(buffer.uri.data() + payload, buffer.uri.size() - payload);
    return cache.emplace(buffer.id, std::move(bytes)).first->second;
}

// Null for a view that lies outside its buffer's bytes or does not decode.
std::unique_ptr<draco::Mesh> DecodeView(const BufferView& view, const GLTFBase_ByteString& bytes)
{
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
        return nullptr;
    }
    draco::DecoderBuffer input;
    input.Init(bytes.data() + view.byteOffset, static_cast<size_t>(view.byteLength));
    draco::Decoder decoder;
    auto result = decoder.DecodeMeshFromBuffer(&input);
    if (!result.ok()) {
        return nullptr;
    }
    return std::move(result).value();
}

// A distinct Draco buffer view with the bytes of its buffer and its entry.
struct DracoView
{
    const BufferView* view;
    const GLTFBase_ByteString* bytes;
    std::unique_ptr<draco::Mesh>* mesh;
};

// Decodes every Draco buffer view once, when the document declares the extension.
// The views and their buffers are looked up in document order, so a failure is the
// same as one after the other; the meshes then decode concurrently.
void DecodeDracoMeshes(GLTFBase_ParseState& state)
{
    const Document& document = state.document;
    if (!document.IsExtensionUsed(KHR::MeshPrimitives::DracoMeshCompression::Name)) {
        return;
    }
    BufferBytesCache cache;
    std::vector<DracoView> views;
    for (const Mesh& mesh : document.meshes.Elements()) {
        for (const MeshPrimitive& primitive : mesh.primitives) {
            if (!primitive.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>()) {
                continue;
            }
            const auto& key = primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>().bufferViewId;
            if (state.dracoMeshes.count(key) != 0) {
                continue;
            }
            const BufferView& view = document.bufferViews.Get(key);
            const Buffer& buffer = document.buffers.Get(view.bufferId);
            const GLTFBase_ByteString& bytes = GetBufferBytes(buffer, cache);
            views.push_back({&view, &bytes, &state.dracoMeshes.emplace(key, nullptr).first->second});
        }
    }
    Base_Parallel::For(views.size(), [&](size_t i) { *views[i].mesh = DecodeView(*views[i].view, *views[i].bytes); });
}

// The reason a file is refused goes to the log; the caller only sees false.
void LogRefusal(const std::string& reason)
{
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (!logger.CanAccept(Base_Logger::Warning)) {
        return;
    }
    Base_LoggerMessageBuffer message;
    message << reason.c_str();
    logger.ForcedLog(Base_Logger::Warning, Base_LoggerMessageConverter::ToString(message),
                     Base_LoggerLocationInfo("GLTFRM_Parser", __func__, __LINE__));
}

// The first required extension that the module cannot read, or null.
const char* UnreadableRequiredExtension(const Document& document)
{
    for (const char* name : UnreadableRequiredExtensions) {
        if (document.IsExtensionRequired(name)) {
            return name;
        }
    }
    return nullptr;
}

}

bool GLTFRM_Parser::Parse(const Base_UTF16String& path, GLTFBase_ReaderContext& context)
{
    Base_UTF16String folder;
    Base_UTF16String extension;
    Base_UTF16String name;
    Base_Helper::FileDir(path, folder);
    Base_Helper::Extension(path, extension);
    Base_Helper::FileName(path, name);
    const bool isGltf = extension == GLTFBase_Constants::GltfExtension;
    if (!isGltf && extension != GLTFBase_Constants::GlbExtension) {
        return false;
    }

    auto state = std::allocate_shared<GLTFBase_ParseState>(Base_Allocator<GLTFBase_ParseState>());
    const auto streamReader = std::make_shared<GLTFBase_StreamReader>(folder);
    const auto stream = streamReader->GetInputStream(name);
    std::string json;
    if (isGltf) {
        json = ReadWholeStream(*stream);
        state->resourceReader = std::make_unique<GLTFResourceReader>(streamReader);
    } else {
        auto glbReader = std::make_unique<GLBResourceReader>(streamReader, stream);
        json = glbReader->GetJson();
        state->resourceReader = std::move(glbReader);
    }

    try {
        state->document =
            Deserialize(json, KHR::GetKHRExtensionDeserializer(), DeserializeFlags::None, SchemaFlags::None);
    } catch (const GLTFException& e) {
        LogRefusal(e.what());
        return false;
    }
    if (const char* extension = UnreadableRequiredExtension(state->document)) {
        LogRefusal(std::string("Required extension ") + extension + " is not supported");
        return false;
    }

    ConvertBuffersToDataUris(path, *state, json.size());
    DecodeDracoMeshes(*state);
    context.state = std::move(state);
    return true;
}

}
}
