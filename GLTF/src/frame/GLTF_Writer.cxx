/*
 * Public writer that hands a GLTF_WriterImpl to its base class and reaches the settings by casting
 * Private() back to that type.
 */
#include <GLTF_Writer.hxx>

#include "GLTF_WriterImpl.hxx"

namespace orbel {

GLTF_Writer::GLTF_Writer()
    : Base_Writer(new internal::GLTF_WriterImpl())
{ }

GLTF_WriterParameters& GLTF_Writer::Parameters()
{
    return static_cast<internal::GLTF_WriterImpl*>(Private())->parameters;
}

const GLTF_WriterParameters& GLTF_Writer::Parameters() const
{
    return static_cast<const internal::GLTF_WriterImpl*>(Private())->parameters;
}

}
