/*
 * Defines the reader interface's defaulted destructor outside its header.
 */
#include <gltfkit/IStreamReader.hxx>

namespace Microsoft { namespace glTF {

IStreamReader::~IStreamReader() = default;

}} // namespace Microsoft::glTF
