/*
 * Gives access to writer settings that live in a shared implementation object. The setting
 * accessors go through CheckedImpl, which throws when there is no such object; Impl and SetImpl
 * work with an empty pointer too.
 */
#include "Base_WriterParameters.hxx"

#include "Base_WriterParametersImpl.hxx"
#include "ModelData_RepresentationSelector.hxx"

#include <stdexcept>
#include <utility>

namespace orbel {

// Takes ownership of the raw pointer. Null is accepted here and only raises an error when a
// setting is first accessed.
Base_WriterParameters::Base_WriterParameters(internal::Base_WriterParametersImpl* impl)
    : myImpl(impl)
{ }

// Copies share one implementation, so a setting changed through one copy shows in the others until
// SetImpl gives one of them a different object.
Base_WriterParameters::Base_WriterParameters(const Base_WriterParameters& other) noexcept = default;

Base_WriterParameters& Base_WriterParameters::operator=(const Base_WriterParameters& other) noexcept = default;

Base_WriterParameters::~Base_WriterParameters() = default;

const std::shared_ptr<internal::Base_WriterParametersImpl>& Base_WriterParameters::Impl() const noexcept
{
    return myImpl;
}

bool Base_WriterParameters::WritePMI() const
{
    return CheckedImpl().WritePMI;
}

// The caller assigns through the returned reference, which writes straight into the shared object
// and is valid only while that object lives.
bool& Base_WriterParameters::WritePMI()
{
    return CheckedImpl().WritePMI;
}

bool Base_WriterParameters::WriteTextures() const
{
    return CheckedImpl().WriteTextures;
}

bool& Base_WriterParameters::WriteTextures()
{
    return CheckedImpl().WriteTextures;
}

bool Base_WriterParameters::UseOYAsUpAxis() const
{
    return CheckedImpl().UseOYAsUpAxis;
}

bool& Base_WriterParameters::UseOYAsUpAxis()
{
    return CheckedImpl().UseOYAsUpAxis;
}

std::shared_ptr<ModelData_RepresentationSelector> Base_WriterParameters::RepresentationSelector() const
{
    return CheckedImpl().RepresentationSelector;
}

std::shared_ptr<ModelData_RepresentationSelector>& Base_WriterParameters::RepresentationSelector()
{
    return CheckedImpl().RepresentationSelector;
}

bool Base_WriterParameters::RepresentationApplierFlag() const
{
    return CheckedImpl().RepresentationApplierFlag;
}

bool& Base_WriterParameters::RepresentationApplierFlag()
{
    return CheckedImpl().RepresentationApplierFlag;
}

void Base_WriterParameters::SetImpl(std::shared_ptr<internal::Base_WriterParametersImpl> impl) noexcept
{
    myImpl = std::move(impl);
}

internal::Base_WriterParametersImpl& Base_WriterParameters::CheckedImpl() const
{
    if (!myImpl) {
        throw std::logic_error("writer parameters without implementation");
    }
    return *myImpl;
}

}
