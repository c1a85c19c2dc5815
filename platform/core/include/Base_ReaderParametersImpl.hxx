#ifndef ORBEL_BASE_READERPARAMETERSIMPL_HXX
#define ORBEL_BASE_READERPARAMETERSIMPL_HXX

#include "Base_Allocator.hxx"
#include "Base_LengthUnit.hxx"

namespace orbel {
namespace internal {

// Settings shared by every reader. Copy assignment copies all of them.
class Base_ReaderParametersImpl
{
public:
    ORBEL_DEFINE_ALLOCATORS

    Base_ReaderParametersImpl() = default;
    Base_ReaderParametersImpl(const Base_ReaderParametersImpl&) = default;
    Base_ReaderParametersImpl& operator=(const Base_ReaderParametersImpl&) = default;
    virtual ~Base_ReaderParametersImpl();

    // Instantiated for the Boost binary archives only: the length unit as
    // 32 bits, then ReadPMI as one byte.
    template <class Archive>
    void serialize(Archive& archive, const unsigned int version);

    Base_LengthUnit LengthUnit = Base_LU_Metres;
    bool ReadPMI = true;
};

}
}

#endif
