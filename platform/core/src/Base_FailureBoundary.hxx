#ifndef ORBEL_BASE_FAILUREBOUNDARY_HXX
#define ORBEL_BASE_FAILUREBOUNDARY_HXX

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>

#include <new>
#include <string>

namespace orbel {
namespace internal {

// Where the core hands work to OpenCASCADE or to code that uses it: its failures
// are not standard exceptions, so they leave as standard ones, running out of
// memory as std::bad_alloc and any other failure as std::runtime_error.
class Base_FailureBoundary
{
public:
    // Returns what the call returns; the context starts the message of a failure.
    template <class Call>
    static decltype(auto) Run(Call&& call, const char* context = "")
    {
        try {
            return call();
        } catch (const Standard_OutOfMemory&) {
            throw std::bad_alloc();
        } catch (const Standard_Failure& failure) {
            ThrowRuntimeError(context, failure);
        }
    }

private:
    [[noreturn]] static void ThrowRuntimeError(const char* context, const Standard_Failure& failure);
};

}
}

#endif
