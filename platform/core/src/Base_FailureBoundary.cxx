/*
 * Turns an OpenCASCADE failure into a std::runtime_error: context "Read: " and message "bad" give
 * "Read: bad (Standard_RangeError)", and a null message counts as empty.
 */
#include "Base_FailureBoundary.hxx"

#include <stdexcept>

namespace orbel {
namespace internal {

void Base_FailureBoundary::ThrowRuntimeError(const char* context, const Standard_Failure& failure)
{
    const char* message = failure.GetMessageString();
    throw std::runtime_error(std::string(context) + (message ? message : "") + " (" + failure.DynamicType()->Name() +
                             ")");
}

}
}
