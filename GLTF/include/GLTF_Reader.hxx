#ifndef ORBEL_GLTF_READER_HXX
#define ORBEL_GLTF_READER_HXX

#include "GLTF_ReaderParameters.hxx"

#include "Base_Reader.hxx"

namespace orbel {

// Reads a .gltf or .glb file into a model: ReadFile parses the file, Transfer adds
// its first scene to a model whose parts fetch their geometry when first asked.
class GLTF_Reader : public Base_Reader
{
public:
    GLTF_Reader();

    GLTF_ReaderParameters& Parameters();
    const GLTF_ReaderParameters& Parameters() const;
};

}

#endif
