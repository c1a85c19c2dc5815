/*
 * Serializes the reader settings by passing the archive on to the base class, after a version
 * check, and supplies the class's fixed name text.
 */
#include "GLTF_ReaderParametersImpl.hxx"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/version.hpp>

namespace orbel {
namespace internal {

GLTF_ReaderParametersImpl::~GLTF_ReaderParametersImpl() = default;

template <class Archive>
void GLTF_ReaderParametersImpl::serialize(Archive& archive, const unsigned int version)
{
    // Boost reads a newer class version without complaint; its settings could mean anything here.
    if (version > boost::serialization::version<GLTF_ReaderParametersImpl>::value) {
        // Saving passes the current version, so only loading can get here.
        throw boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version);
    }
    archive& boost::serialization::base_object<Base_ReaderParametersImpl>(*this);
}

// The template body is visible only here, so both archive types are instantiated for other code to
// link against.
template void GLTF_ReaderParametersImpl::serialize(boost::archive::binary_oarchive&, const unsigned int);
template void GLTF_ReaderParametersImpl::serialize(boost::archive::binary_iarchive&, const unsigned int);

template <>
const char* Base_SerializedClassName<GLTF_ReaderParametersImpl>::Text()
{
    return "class orbel::internal::GLTF_ReaderParametersImpl";
}

}
}
