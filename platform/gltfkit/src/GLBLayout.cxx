/*
 * Builds a complete binary container in memory by running the ordinary container writer against a
 * string stream. The binary bytes are handed over first and Flush then writes everything, so the
 * result follows the same layout and limits as a container written to a file.
 */
#include <gltfkit/GLBLayout.hxx>

#include <gltfkit/GLBResourceWriter.hxx>

#include <memory>
#include <sstream>

namespace Microsoft { namespace glTF { namespace GLBLayout {

namespace {

// Every uri is the one in-memory stream.
class StringStreamWriter : public IStreamWriter
{
public:
    // Returns the same stream for every call, so Text sees whatever the writer wrote.
    std::shared_ptr<std::ostream> GetOutputStream(const std::string&) const override { return m_stream; }

    std::string Text() const { return m_stream->str(); }

private:
    std::shared_ptr<std::ostringstream> m_stream = std::make_shared<std::ostringstream>();
};

} // namespace

std::string Assemble(const std::string& json, const std::string& binary)
{
    const auto streams = std::make_shared<StringStreamWriter>();
    GLBResourceWriter writer(streams);
    Buffer buffer;
    // This id sends the data into the container's own chunk instead of a separate buffer stream.
    // With empty binary data no such chunk is written.
    buffer.id = GLBResourceWriter::BinaryBufferId;
    writer.WriteBufferData(buffer, 0, binary.data(), binary.size());
    writer.Flush(json, std::string());
    return streams->Text();
}

}}} // namespace Microsoft::glTF::GLBLayout
