// The libFuzzer hooks of the fuzzers of whole files.

#include "GlbMutator.hxx"

#include <Base_Logger.hxx>

#include <cstddef>
#include <cstdint>

using namespace orbel;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused input would print a warning.
    Base_Logger::GlobalInstance().SetSink([](int, const Base_UTF16String&, const Base_LoggerLocationInfo&) {});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    return GlbMutator::Mutate(data, size, maxSize, seed);
}
