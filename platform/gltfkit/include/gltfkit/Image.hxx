#pragma once

#include <gltfkit/glTFChildOfRootProperty.hxx>

#include <string>

namespace Microsoft { namespace glTF {

struct Image : glTFChildOfRootProperty
{
    std::string uri; // as written, not percent-decoded
    std::string mimeType;
    std::string bufferViewId;
};

}} // namespace Microsoft::glTF
