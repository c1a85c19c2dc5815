#include "GLTFWM_Formatter.hxx"

#include "GLTFBase_RoomStream.hxx"

#include <Base_FileSystemHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>

#include <gltfkit/GLBResourceWriter.hxx>
#include <gltfkit/KHRExtensions.hxx>
#include <gltfkit/Serialize.hxx>

#include <optional>
#include <stdexcept>
#include <string>

namespace orbel {
namespace internal {

namespace {

const char GeneratorText[] = "Quillar 3.24.2 (" ORBEL_GENERATOR_DOMAIN ")";
const int ErrorLogLevel = 4;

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

// Makes the file at its final size and has `fill` write every byte of it into
// the stream it is given, which puts them straight into the file's mapping; the
// target is replaced only once every byte is in place.
template <class Fill>
bool WriteFile(const Base_UTF16String& filePath, size_t size, Fill&& fill)
{
    std::optional<Base_MappedOutputFile> file;
    try {
        file.emplace(Base_FileSystemHelper::MapFileForWrite(filePath, size));
    } catch (const std::runtime_error&) {
        LogCreateFailure(filePath, size, __PRETTY_FUNCTION__, __LINE__);
        return false;
    }
    const auto stream =
        std::allocate_shared<GLTFBase_RoomStream>(Base_Allocator<GLTFBase_RoomStream>(), file->Data(), size);
    fill(stream);
    if (!stream->IsFull()) {
        return false;
    }
    try {
        file->Commit();
    } catch (const std::runtime_error&) {
        LogCreateFailure(filePath, size, __PRETTY_FUNCTION__, __LINE__);
        return false;
    }
    return true;
}

bool WriteBytes(const Base_UTF16String& filePath, const char* bytes, size_t size)
{
    return WriteFile(filePath, size, [bytes, size](const std::shared_ptr<GLTFBase_RoomStream>& stream) {
        stream->write(bytes, static_cast<std::streamsize>(size));
    });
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

// Completes and serializes the document.
std::string DocumentText(GLTFBase_WriterContext& context)
{
    context.bufferBuilder->Output(context.document);
    context.document.asset.generator = GeneratorText;
    const auto serializer = Microsoft::glTF::KHR::GetKHRExtensionSerializer();
    return Microsoft::glTF::Serialize(context.document, serializer, Microsoft::glTF::SerializeFlags::Pretty);
}

// Has the kit write the GLB container straight into the file, which is made at
// the container's exact size first.
bool WriteContainer(const Base_UTF16String& filePath, const std::string& json, const std::string& name,
                    Microsoft::glTF::GLBResourceWriter& glbWriter, const GLTFBase_WriterContext& context)
{
    const auto size = static_cast<size_t>(glbWriter.ContainerLength(json));
    return WriteFile(filePath, size, [&](const std::shared_ptr<GLTFBase_RoomStream>& stream) {
        context.streamWriter->GiveNextStream(stream);
        glbWriter.Flush(json, name);
    });
}

// The streams the kit recorded, such as a .gltf's buffer files, each into its file.
bool WriteRecordedStreams(const Base_UTF16String& folder, const GLTFBase_StreamList& streams)
{
    for (const auto& entry : streams) {
        const Base_UTF16String filePath = folder + Base_UTF16String(entry.uri);
        const auto& bytes = entry.stream->vector();
        if (!Base_Helper::PrepareWritingLocation(filePath) || !WriteBytes(filePath, bytes.data(), bytes.size())) {
            return false;
        }
    }
    return true;
}

}

// The buffer files go first, so that a document file never names a file that
// is missing.
bool GLTFWM_Formatter::Format(const Base_UTF16String& path, GLTFBase_WriterContext& context)
{
    Base_UTF16String folder;
    Base_UTF16String fileName;
    Base_Helper::FileDir(path, folder);
    Base_Helper::FileName(path, fileName);
    const std::string name = fileName.ToUTF8().Data();
    const std::string json = DocumentText(context);
    // A target named like its own buffer file would overwrite it.
    if (json.empty() || IsRecorded(*context.streams, name) || !WriteRecordedStreams(folder, *context.streams)) {
        return false;
    }

    const Base_UTF16String filePath = folder + fileName;
    if (!Base_Helper::PrepareWritingLocation(filePath)) {
        return false;
    }
    auto& resourceWriter = context.bufferBuilder->GetResourceWriter();
    if (auto* glbWriter = dynamic_cast<Microsoft::glTF::GLBResourceWriter*>(&resourceWriter)) {
        return WriteContainer(filePath, json, name, *glbWriter, context);
    }
    return WriteBytes(filePath, json.data(), json.size());
}

}
}
