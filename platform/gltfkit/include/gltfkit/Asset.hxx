/*
 * Plain record of a glTF file's asset properties, with the version preset to "2.0".
 */
#pragma once

#include <gltfkit/glTFProperty.hxx>

#include <string>

namespace Microsoft { namespace glTF {

struct Asset : glTFProperty
{
    std::string version = "2.0";
    std::string minVersion;
    std::string generator;
    std::string copyright;
};

}} // namespace Microsoft::glTF
