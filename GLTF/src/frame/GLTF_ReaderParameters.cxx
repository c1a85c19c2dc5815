#include <GLTF_ReaderParameters.hxx>

#include "GLTF_ReaderParametersImpl.hxx"

namespace orbel {

GLTF_ReaderParameters::GLTF_ReaderParameters()
    : Base_ReaderParameters(new internal::GLTF_ReaderParametersImpl())
{
    // The reader scales glTF metres to millimetres.
    SetLengthUnit(Base_LU_Millimetres);
}

}
