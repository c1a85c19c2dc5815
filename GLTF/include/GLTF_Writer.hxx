#ifndef ORBEL_GLTF_WRITER_HXX
#define ORBEL_GLTF_WRITER_HXX

#include <Base_Writer.hxx>

#include "GLTF_WriterParameters.hxx"

namespace orbel {

// Writes a model as a .gltf file with one .bin beside it, or as one .glb file;
// the target's extension chooses the format. Use: Transfer, then WriteFile.
class GLTF_Writer : public Base_Writer
{
public:
    GLTF_Writer();

    GLTF_WriterParameters& Parameters();
    const GLTF_WriterParameters& Parameters() const;
};

}

#endif
