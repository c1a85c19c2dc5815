#ifndef ORBEL_GLTF_READERPARAMETERS_HXX
#define ORBEL_GLTF_READERPARAMETERS_HXX

#include <Base_ReaderParameters.hxx>

namespace orbel {

// Settings of GLTF_Reader. Copies share one set of values.
class GLTF_ReaderParameters : public Base_ReaderParameters
{
public:
    // The core's defaults, read in millimetres.
    GLTF_ReaderParameters();
};

}

#endif
