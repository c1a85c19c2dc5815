#ifndef ORBEL_BASE_PROGRESSSCOPE_HXX
#define ORBEL_BASE_PROGRESSSCOPE_HXX

#include "Base_ProgressStatus.hxx"

namespace orbel {

// A stretch of work reported into a progress status. A scope opened on a
// status covers the status's whole range and starts it again from the
// beginning; a nested scope covers `weight` units of its parent's range.
// The destructor completes the scope. Scopes never look at cancellation.
class Base_ProgressScope
{
public:
    // Weight for a nested scope that takes all that remains of its parent.
    static constexpr float Remaining = -1.0f;

    // The weight is meaningless at the top: the scope covers everything.
    Base_ProgressScope(const Base_ProgressStatus& status, float weight);
    Base_ProgressScope(Base_ProgressScope& parent, float weight);
    ~Base_ProgressScope();

    Base_ProgressScope(const Base_ProgressScope&) = delete;
    Base_ProgressScope& operator=(const Base_ProgressScope&) = delete;

    // The units in which Increment and nested weights count; the default
    // range is 0 to 100. An empty range (max <= min) completes at once.
    void SetRange(float min, float max);
    void Increment(float step = 1.0f);

private:
    float Remainder() const;
    // Position in the status's own range for a position in this range.
    float ToStatus(float position) const;
    void Report() const;
    void Advance(float step);

    Base_ProgressStatus myStatus;
    Base_ProgressScope* myParent;
    float myParentWeight;
    float myStatusStart;
    float myStatusEnd;
    float myMin;
    float myMax;
    float myPosition;
};

}

#endif
