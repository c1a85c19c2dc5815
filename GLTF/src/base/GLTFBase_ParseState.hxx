#ifndef ORBEL_GLTFBASE_PARSESTATE_HXX
#define ORBEL_GLTFBASE_PARSESTATE_HXX

#include "GLTFBase_ZeroFillBudget.hxx"

#include <gltfkit/GLBResourceReader.hxx>
#include <gltfkit/GLTF.hxx>
#include <gltfkit/GLTFResourceReader.hxx>

#include <draco/mesh/mesh.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace orbel {
namespace internal {

// What one successful parse keeps of a file. Filled once by the parser and only
// read afterwards (but for the zero-fill budget, which is safe for concurrent
// use), so the lazy providers of a transferred model may share it from several
// threads while a later parse fills a state of its own.
struct GLTFBase_ParseState
{
    Microsoft::glTF::Document document;
    std::unique_ptr<Microsoft::glTF::GLTFResourceReader> resourceReader;
    // Keyed by the buffer-view id of a primitive's Draco extension; a null mesh
    // stands for a view that did not decode.
    std::unordered_map<std::string, std::unique_ptr<draco::Mesh>> dracoMeshes;
    // Shared by every part transferred from this parse.
    mutable GLTFBase_ZeroFillBudget zeroFillBudget;
};

}
}

#endif
