/*
 * Public reader that hands a GLTF_ReaderImpl to its base class and reaches the settings by casting
 * Private() back to that type.
 */
#include "GLTF_Reader.hxx"

#include "GLTF_ReaderImpl.hxx"

namespace orbel {

GLTF_Reader::GLTF_Reader()
    : Base_Reader(new internal::GLTF_ReaderImpl)
{ }

GLTF_ReaderParameters& GLTF_Reader::Parameters()
{
    return static_cast<internal::GLTF_ReaderImpl*>(Private())->parameters;
}

const GLTF_ReaderParameters& GLTF_Reader::Parameters() const
{
    return static_cast<const internal::GLTF_ReaderImpl*>(Private())->parameters;
}

}
