#ifndef ORBEL_GLTF_WRITERPARAMETERS_HXX
#define ORBEL_GLTF_WRITERPARAMETERS_HXX

#include <Base_WriterParameters.hxx>

#include <cstdint>

namespace orbel {

// Settings of GLTF_Writer. Copies share one set of values.
class GLTF_WriterParameters : public Base_WriterParameters
{
public:
    enum GLTFFormatType : int32_t
    {
        Text = 0, // .gltf with one .bin beside it
        Binary = 1 // one .glb
    };

    // Binary output with Draco-compressed triangle sets.
    GLTF_WriterParameters();

    // Every write sets this from the target's extension (".glb" or ".gltf").
    GLTFFormatType GLTFFormat() const;
    GLTFFormatType& GLTFFormat();

    bool UseDracoCompression() const;
    bool& UseDracoCompression();
};

}

#endif
