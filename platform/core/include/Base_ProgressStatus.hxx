#ifndef ORBEL_BASE_PROGRESSSTATUS_HXX
#define ORBEL_BASE_PROGRESSSTATUS_HXX

#include <functional>
#include <memory>

namespace orbel {

// Handle on a shared progress state: copies and assignment share the value,
// the cancellation flag and the observer. Every operation works through a
// const handle.
class Base_ProgressStatus
{
public:
    static constexpr float Start = 0.0f;
    static constexpr float Complete = 100.0f;

    using Observer = std::function<void(const Base_ProgressStatus&)>;

    // A new state at Start, not cancelled.
    Base_ProgressStatus();
    Base_ProgressStatus(const Base_ProgressStatus& other) noexcept;
    Base_ProgressStatus& operator=(const Base_ProgressStatus& other) noexcept;
    ~Base_ProgressStatus();

    bool WasCanceled() const noexcept;
    // Once set the flag stays set.
    void Cancel() const noexcept;

    float Value() const noexcept;
    // Clamped to Start..Complete; a non-finite value is ignored. The observer
    // runs on this thread after a change.
    void SetValue(float value) const;

    // Empty: no observer.
    void SetObserver(Observer observer) const;

private:
    struct State;
    std::shared_ptr<State> myState;
};

}

#endif
