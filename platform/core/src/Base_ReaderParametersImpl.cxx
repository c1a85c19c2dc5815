/*
 * Saves and loads the reader settings through Boost binary archives as a 32-bit integer followed
 * by a byte. Loading treats the data as possibly damaged: it checks the version and each value
 * before the object changes.
 */
#include "Base_ReaderParametersImpl.hxx"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/version.hpp>

#include <cstdint>

namespace orbel {
namespace internal {

namespace {

// A setting read from a buffer that no save could have written.
[[noreturn]] void RefuseValue()
{
    // Uses the archive's own exception type, so one handler covers both kinds of failure.
    throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                            "reader parameters hold an invalid value");
}

Base_LengthUnit ToLengthUnit(int32_t value)
{
    // Checked while still an integer, before the value becomes an enumerator.
    if (value < Base_LU_Undefined || value > Base_LU_Feet) {
        RefuseValue();
    }
    return static_cast<Base_LengthUnit>(value);
}

// Read as a byte: a loaded bool must never hold anything but 0 or 1.
bool ToBool(uint8_t value)
{
    if (value > 1) {
        RefuseValue();
    }
    return value == 1;
}

}

Base_ReaderParametersImpl::~Base_ReaderParametersImpl() = default;

template <class Archive>
void Base_ReaderParametersImpl::serialize(Archive& archive, const unsigned int version)
{
    // Must be decided at compile time, as a loading archive has no << and a saving one no >>.
    if constexpr (Archive::is_saving::value) {
        int32_t lengthUnit = LengthUnit;
        uint8_t readPMI = ReadPMI ? 1 : 0;
        archive << lengthUnit << readPMI;
    } else {
        // The archive itself lets a newer class version through.
        if (version > boost::serialization::version<Base_ReaderParametersImpl>::value) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version);
        }
        int32_t lengthUnit = 0;
        uint8_t readPMI = 0;
        archive >> lengthUnit >> readPMI;
        // Both values are converted before either is stored, so a bad second value leaves the
        // settings unchanged.
        const Base_LengthUnit loadedUnit = ToLengthUnit(lengthUnit);
        const bool loadedReadPMI = ToBool(readPMI);
        LengthUnit = loadedUnit;
        ReadPMI = loadedReadPMI;
    }
}

// The template body is visible only here, so other archive types need their own line.
template void Base_ReaderParametersImpl::serialize(boost::archive::binary_oarchive&, const unsigned int);
template void Base_ReaderParametersImpl::serialize(boost::archive::binary_iarchive&, const unsigned int);

}
}
