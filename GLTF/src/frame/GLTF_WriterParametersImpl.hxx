/*
 * Holds the writer settings that glTF adds to the base ones.
 */
#ifndef ORBEL_GLTF_WRITERPARAMETERSIMPL_HXX
#define ORBEL_GLTF_WRITERPARAMETERSIMPL_HXX

#include <GLTF_WriterParameters.hxx>

#include <Base_WriterParametersImpl.hxx>

namespace orbel {
namespace internal {

class GLTF_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    ~GLTF_WriterParametersImpl() override;

    // Stays in force for paths that end in neither .glb nor .gltf.
    GLTF_WriterParameters::GLTFFormatType GLTFFormat = GLTF_WriterParameters::Binary;
    bool UseDracoCompression = true;
};

}
}

#endif
