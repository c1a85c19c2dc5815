#include "GLTFWM_Formatter.hxx"

#include <Base_FileSystemHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>

#include <gltfkit/GLBResourceWriter.hxx>
#include <gltfkit/KHRExtensions.hxx>
#include <gltfkit/Serialize.hxx>

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orbel {
namespace internal {

namespace {

const char GeneratorText[] = "Quillar 3.24.2 (" ORBEL_GENERATOR_DOMAIN ")";
const int ErrorLogLevel = 4;
// Room for the GLB container's header, chunk headers and padding.
const size_t GlbContainerOverhead = 64;
// Bytes copied into an output file's mapping at a time; a multiple of the page size.
const size_t MappingSlice = size_t(8) << 20;

// Source paths are not kept in the binary as plain text.
const char SourceTextKey = 0x5A;

template <size_t N>
struct ObfuscatedText
{
    constexpr explicit ObfuscatedText(const char (&text)[N])
        : bytes{}
    {
        for (size_t i = 0; i < N; ++i) {
            bytes[i] = static_cast<char>(text[i] ^ SourceTextKey);
        }
    }

    std::string Restore() const
    {
        std::string text(bytes, N - 1);
        for (char& c : text) {
            c = static_cast<char>(c ^ SourceTextKey);
        }
        return text;
    }

    char bytes[N];
};

constexpr ObfuscatedText<sizeof("GLTFWM_Formatter.cxx")> SourceFile("GLTFWM_Formatter.cxx");

void LogCreateFailure(const Base_UTF16String& filePath, size_t size, const char* function, int line)
{
    auto& logger = Base_Logger::GlobalInstance();
    if (!logger.CanAccept(ErrorLogLevel)) {
        return;
    }
    Base_LoggerMessageBuffer message;
    message << "Failed to create file " << filePath << " with size: " << size;
    const std::string sourceFile = SourceFile.Restore();
    logger.ForcedLog(ErrorLogLevel, Base_LoggerMessageConverter::ToString(message),
                     Base_LoggerLocationInfo(sourceFile.c_str(), function, line));
}

// Copies slice by slice and lets go of each slice's pages once filled: they
// belong to the file now, which the system writes back, and need not stay in
// this process beside the stream they were copied from.
void CopyIntoMapping(char* target, const char* bytes, size_t size)
{
    for (size_t offset = 0; offset < size; offset += MappingSlice) {
        const size_t length = std::min(MappingSlice, size - offset);
        std::memcpy(target + offset, bytes + offset, length);
        madvise(target + offset, length, MADV_DONTNEED);
    }
}

// Fills the file at its final size through a mapping in one copy; the target
// is replaced only once every byte is in place.
bool WriteStream(const Base_UTF16String& filePath, const GLTFBase_MemoryStream& stream)
{
    const std::vector<char>& bytes = stream.vector();
    try {
        Base_MappedOutputFile file = Base_FileSystemHelper::MapFileForWrite(filePath, bytes.size());
        CopyIntoMapping(file.Data(), bytes.data(), bytes.size());
        file.Commit();
    } catch (const std::runtime_error&) {
        LogCreateFailure(filePath, bytes.size(), __PRETTY_FUNCTION__, __LINE__);
        return false;
    }
    return true;
}

uint64_t BufferBytes(const Microsoft::glTF::Document& document)
{
    uint64_t bytes = 0;
    for (const auto& buffer : document.buffers.Elements()) {
        bytes += buffer.byteLength;
    }
    return bytes;
}

bool IsRecorded(const GLTFBase_StreamList& streams, const std::string& uri)
{
    for (const auto& entry : streams) {
        if (uri.size() == entry.uri.size() && uri.compare(0, uri.size(), entry.uri.data(), entry.uri.size()) == 0) {
            return true;
        }
    }
    return false;
}

// Completes and serializes the document and has the kit write it, as a .gltf's
// JSON file or a whole GLB container, into a recorded stream. The JSON text is
// gone when this returns, before the files are written.
bool RecordDocument(GLTFBase_WriterContext& context, const std::string& name)
{
    auto& builder = *context.bufferBuilder;
    builder.Output(context.document);
    context.document.asset.generator = GeneratorText;
    const auto serializer = Microsoft::glTF::KHR::GetKHRExtensionSerializer();
    const std::string json =
        Microsoft::glTF::Serialize(context.document, serializer, Microsoft::glTF::SerializeFlags::Pretty);
    if (json.empty()) {
        return false;
    }

    auto& resourceWriter = builder.GetResourceWriter();
    if (auto* glbWriter = dynamic_cast<Microsoft::glTF::GLBResourceWriter*>(&resourceWriter)) {
        context.streamWriter->ReserveNextStream(json.size() + BufferBytes(context.document) + GlbContainerOverhead);
        glbWriter->Flush(json, name);
        return true;
    }
    // A target named like its own buffer file would get the buffer's stream.
    if (IsRecorded(*context.streams, name)) {
        return false;
    }
    context.streamWriter->ReserveNextStream(json.size());
    resourceWriter.WriteExternal(name, json);
    return true;
}

}

bool GLTFWM_Formatter::Format(const Base_UTF16String& path, GLTFBase_WriterContext& context)
{
    Base_UTF16String folder;
    Base_UTF16String fileName;
    Base_Helper::FileDir(path, folder);
    Base_Helper::FileName(path, fileName);
    if (!RecordDocument(context, fileName.ToUTF8().Data())) {
        return false;
    }

    for (const auto& entry : *context.streams) {
        const Base_UTF16String filePath = folder + Base_UTF16String(entry.uri);
        if (!Base_Helper::PrepareWritingLocation(filePath) || !WriteStream(filePath, *entry.stream)) {
            return false;
        }
    }
    return true;
}

}
}
