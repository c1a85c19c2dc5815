#ifndef ORBEL_GLTFBASE_STREAM_HXX
#define ORBEL_GLTFBASE_STREAM_HXX

#include "GLTFBase_MemoryStream.hxx"

#include <Base_Allocator.hxx>
#include <Base_CoreString.hxx>

#include <string>
#include <vector>

namespace orbel {
namespace internal {

// One output of a write, kept in memory until the file output copies it to disk.
struct GLTFBase_Stream
{
    // Owned by the resource writer's stream cache, which lives with the buffer builder.
    GLTFBase_MemoryStream* stream = nullptr;
    // The output file's name relative to the output folder, UTF-8.
    Base_CoreString uri;
};

using GLTFBase_StreamList = std::vector<GLTFBase_Stream, Base_Allocator<GLTFBase_Stream>>;

}
}

#endif
