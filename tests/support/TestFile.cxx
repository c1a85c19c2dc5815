/*
 * Moves whole files between disk and strings, and tells a GLB container from plain glTF text by
 * its leading bytes, whatever the file is called. JsonText builds on Read and on that check.
 */
#include "TestFile.hxx"

#include <gltfkit/GLBLayout.hxx>
#include <gltfkit/GLBResourceReader.hxx>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

bool IsGlbBytes(const std::string& bytes)
{
    namespace Layout = Microsoft::glTF::GLBLayout;
    // The size is tested first, so a file shorter than the header is never read past its end.
    return bytes.size() >= Layout::HeaderSize &&
        Layout::ReadUInt32(reinterpret_cast<const uint8_t*>(bytes.data())) == Layout::Magic;
}

}

std::string TestFile::Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (!file.is_open() || file.bad()) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void TestFile::Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails late shows in the stream state
    // tested next.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

bool TestFile::IsGlb(const std::filesystem::path& path)
{
    return IsGlbBytes(Read(path));
}

std::string TestFile::JsonText(const std::filesystem::path& path)
{
    std::string bytes = Read(path);
    if (!IsGlbBytes(bytes)) {
        return bytes;
    }
    const Microsoft::glTF::GLBResourceReader reader(nullptr, std::make_shared<std::istringstream>(std::move(bytes)));
    return reader.GetJson();
}
