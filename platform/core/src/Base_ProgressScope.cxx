/*
 * Turns progress counted in a scope's own range into a value of the shared status. Each scope owns
 * a slice of the status, fixed when it is built; a child's slice is cut from its parent at the
 * parent's current position. The parent moves on only when the child is destroyed, so children
 * should follow one another, and the parent must outlive them.
 */
#include "Base_ProgressScope.hxx"

#include <algorithm>
#include <cmath>

namespace orbel {

namespace {

constexpr float DefaultMin = 0.0f;
constexpr float DefaultMax = 100.0f;

// Weights count only forward and never beyond what the parent has left.
float ClampWeight(float weight, float remainder)
{
    // Tested first, so that the marker is not caught by the checks for invalid weights.
    if (weight == Base_ProgressScope::Remaining) {
        return remainder;
    }
    if (!std::isfinite(weight) || weight <= 0.0f) {
        return 0.0f;
    }
    // With 20 left in the parent, a weight of 30 counts as 20.
    return std::min(weight, remainder);
}

}

// A root scope has no parent to take a share of, so the weight is ignored and the whole status
// range is used.
Base_ProgressScope::Base_ProgressScope(const Base_ProgressStatus& status, float /*weight*/)
    : myStatus(status)
    , myParent(nullptr)
    , myParentWeight(0.0f)
    , myStatusStart(Base_ProgressStatus::Start)
    , myStatusEnd(Base_ProgressStatus::Complete)
    , myMin(DefaultMin)
    , myMax(DefaultMax)
    , myPosition(DefaultMin)
{
    myStatus.SetValue(Base_ProgressStatus::Start);
}

// A child of weight 25 opened at 50 of 0 to 100 covers the parent's slice from 50% to 75%. The end
// is computed from myParentWeight, which must therefore be initialised before it.
Base_ProgressScope::Base_ProgressScope(Base_ProgressScope& parent, float weight)
    : myStatus(parent.myStatus)
    , myParent(&parent)
    , myParentWeight(ClampWeight(weight, parent.Remainder()))
    , myStatusStart(parent.ToStatus(parent.myPosition))
    , myStatusEnd(parent.ToStatus(parent.myPosition + myParentWeight))
    , myMin(DefaultMin)
    , myMax(DefaultMax)
    , myPosition(DefaultMin)
{ }

Base_ProgressScope::~Base_ProgressScope()
{
    // Whatever was not counted is completed here, also on an early return.
    myPosition = myMax;
    Report();
    if (myParent) {
        myParent->Advance(myParentWeight);
    }
}

void Base_ProgressScope::SetRange(float min, float max)
{
    if (!std::isfinite(min) || !std::isfinite(max) || max <= min) {
        // Nothing to count: the scope is complete at once.
        myMin = DefaultMin;
        // With both bounds equal, Remainder is 0, so later steps and child scopes add nothing.
        myMax = DefaultMin;
        myPosition = DefaultMin;
        myStatus.SetValue(myStatusEnd);
        return;
    }
    myMin = min;
    myMax = max;
    myPosition = min;
    Report();
}

void Base_ProgressScope::Increment(float step)
{
    Advance(step);
}

float Base_ProgressScope::Remainder() const
{
    return myMax - myPosition;
}

float Base_ProgressScope::ToStatus(float position) const
{
    if (myMax <= myMin) {
        return myStatusEnd;
    }
    // In a range from 10 to 30, position 15 gives 0.25, a quarter of the way through the slice.
    const float fraction = (position - myMin) / (myMax - myMin);
    return myStatusStart + fraction * (myStatusEnd - myStatusStart);
}

void Base_ProgressScope::Report() const
{
    myStatus.SetValue(ToStatus(myPosition));
}

void Base_ProgressScope::Advance(float step)
{
    // The position never moves backwards through a step.
    if (!std::isfinite(step) || step <= 0.0f) {
        return;
    }
    myPosition = std::min(myPosition + step, myMax);
    Report();
}

}
