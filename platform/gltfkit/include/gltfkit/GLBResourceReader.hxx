#pragma once

#include <gltfkit/GLTFResourceReader.hxx>

#include <istream>
#include <memory>
#include <string>

namespace Microsoft { namespace glTF {

// Reads a GLB container. The constructor checks the header and the chunks against
// the stream's real size before it allocates anything and keeps the stream open;
// the first buffer without uri reads from the binary chunk. Throws
// GLTFParseException for a container that is malformed or cannot be read.
class GLBResourceReader : public GLTFResourceReader
{
public:
    GLBResourceReader(std::shared_ptr<const IStreamReader> streamReader, std::shared_ptr<std::istream> glbStream);

    // The JSON chunk's data exactly as stored, padding included.
    std::string GetJson() const;

private:
    std::string m_json;
};

}} // namespace Microsoft::glTF
