#include "Base_AnalyticsEventToken.hxx"

#include <atomic>

namespace orbel {

namespace {

// Constant-initialised, so tokens can be drawn during static initialisation.
std::atomic<uint64_t> theNextToken{1};

}

Base_AnalyticsEventToken::Base_AnalyticsEventToken() noexcept
    : myValue(theNextToken.fetch_add(1, std::memory_order_relaxed))
{ }

uint64_t Base_AnalyticsEventToken::Value() const noexcept
{
    return myValue;
}

}
