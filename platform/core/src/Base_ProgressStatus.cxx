/*
 * Holds a progress value, a cancel flag and an observer in one state that all copies of a status
 * share. A cancel or a new value set through one copy is thus seen by the others, which is why
 * const methods can change it. Flag and value are atomic; the observer has a lock.
 */
#include "Base_ProgressStatus.hxx"

#include "Base_Allocator.hxx"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

namespace orbel {

struct Base_ProgressStatus::State
{
    std::atomic<bool> canceled{false};
    std::atomic<float> value{Start};
    std::mutex observerLock;
    Observer observer;
};

Base_ProgressStatus::Base_ProgressStatus()
    : myState(std::allocate_shared<State>(Base_Allocator<State>()))
{ }

Base_ProgressStatus::Base_ProgressStatus(const Base_ProgressStatus& other) noexcept = default;

Base_ProgressStatus& Base_ProgressStatus::operator=(const Base_ProgressStatus& other) noexcept = default;

Base_ProgressStatus::~Base_ProgressStatus() = default;

bool Base_ProgressStatus::WasCanceled() const noexcept
{
    return myState->canceled.load(std::memory_order_acquire);
}

void Base_ProgressStatus::Cancel() const noexcept
{
    myState->canceled.store(true, std::memory_order_release);
}

float Base_ProgressStatus::Value() const noexcept
{
    return myState->value.load(std::memory_order_acquire);
}

void Base_ProgressStatus::SetValue(float value) const
{
    // NaN would pass through clamp and, being unequal to itself, would notify the observer each
    // time.
    if (!std::isfinite(value)) {
        return;
    }
    const float clamped = std::clamp(value, Start, Complete);
    // exchange returns the previous value, so the observer hears only of changes.
    if (myState->value.exchange(clamped, std::memory_order_acq_rel) == clamped) {
        return;
    }
    Observer observer;
    {
        std::lock_guard<std::mutex> guard(myState->observerLock);
        observer = myState->observer;
    }
    // Called outside the lock, so the observer may itself use this status.
    if (observer) {
        observer(*this);
    }
}

// An empty observer ends the notifications, though a call already under way may still finish with
// the old one. An observer that stores a copy of this status keeps the shared state alive; it can
// use its argument instead.
void Base_ProgressStatus::SetObserver(Observer observer) const
{
    std::lock_guard<std::mutex> guard(myState->observerLock);
    myState->observer = std::move(observer);
}

}
