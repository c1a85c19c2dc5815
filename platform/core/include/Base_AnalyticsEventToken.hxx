#ifndef ORBEL_BASE_ANALYTICSEVENTTOKEN_HXX
#define ORBEL_BASE_ANALYTICSEVENTTOKEN_HXX

#include <cstdint>

namespace orbel {

// Key under which one reader or writer records its events. Every token made
// with the default constructor is new.
class Base_AnalyticsEventToken
{
public:
    Base_AnalyticsEventToken() noexcept;

    uint64_t Value() const noexcept;

    friend bool operator==(const Base_AnalyticsEventToken& a, const Base_AnalyticsEventToken& b) noexcept
    {
        return a.myValue == b.myValue;
    }
    friend bool operator!=(const Base_AnalyticsEventToken& a, const Base_AnalyticsEventToken& b) noexcept
    {
        return a.myValue != b.myValue;
    }
    friend bool operator<(const Base_AnalyticsEventToken& a, const Base_AnalyticsEventToken& b) noexcept
    {
        return a.myValue < b.myValue;
    }

private:
    uint64_t myValue;
};

}

#endif
