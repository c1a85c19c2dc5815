/*
 * A handle to reader settings held in a shared implementation object. Copies share that object, so
 * a setting changed through one shows in all of them. Every setting goes through CheckedImpl,
 * which throws when there is no object.
 */
#include "Base_ReaderParameters.hxx"

#include "Base_ReaderParametersImpl.hxx"

#include <stdexcept>
#include <utility>

namespace orbel {

// Becomes the owner, so the same raw pointer must not be given to two handles.
Base_ReaderParameters::Base_ReaderParameters(internal::Base_ReaderParametersImpl* impl)
    : myImpl(impl)
{ }

Base_ReaderParameters::Base_ReaderParameters(const Base_ReaderParameters& other) noexcept = default;

Base_ReaderParameters& Base_ReaderParameters::operator=(const Base_ReaderParameters& other) noexcept = default;

Base_ReaderParameters::~Base_ReaderParameters() = default;

const std::shared_ptr<internal::Base_ReaderParametersImpl>& Base_ReaderParameters::Impl() const noexcept
{
    return myImpl;
}

void Base_ReaderParameters::SetLengthUnit(Base_LengthUnit unit)
{
    CheckedImpl().LengthUnit = unit;
}

Base_LengthUnit Base_ReaderParameters::LengthUnit() const
{
    return CheckedImpl().LengthUnit;
}

bool Base_ReaderParameters::ReadPMI() const
{
    return CheckedImpl().ReadPMI;
}

// The reference points into the shared object and is valid only while some handle keeps that
// object.
bool& Base_ReaderParameters::ReadPMI()
{
    return CheckedImpl().ReadPMI;
}

// Affects this handle alone; other copies keep the former object. Null is accepted, and the
// settings then throw on use.
void Base_ReaderParameters::SetImpl(std::shared_ptr<internal::Base_ReaderParametersImpl> impl) noexcept
{
    myImpl = std::move(impl);
}

internal::Base_ReaderParametersImpl& Base_ReaderParameters::CheckedImpl() const
{
    if (!myImpl) {
        throw std::logic_error("reader parameters without implementation");
    }
    return *myImpl;
}

}
