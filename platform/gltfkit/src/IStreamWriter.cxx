/*
 * Defines the writer interface's defaulted destructor outside its header.
 */
#include <gltfkit/IStreamWriter.hxx>

namespace Microsoft { namespace glTF {

IStreamWriter::~IStreamWriter() = default;

}} // namespace Microsoft::glTF
