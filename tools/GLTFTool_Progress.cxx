/*
 * Redraws one terminal line from two sides: a ticker thread every 250 ms, and the current status's
 * observer when the rounded percent changes. Both draw under myLock, which also guards the step's
 * name, status and start time. Without a terminal there is no thread, and Step returns a status
 * that nobody observes.
 */
#include "GLTFTool_Progress.hxx"

#include <cmath>
#include <cstdio>

#include <unistd.h>

using namespace orbel;

namespace {

// Often enough that a long step is seen to go on.
const std::chrono::milliseconds RedrawInterval(250);

int WholePercent(float value)
{
    return static_cast<int>(std::lround(value));
}

}

GLTFTool_Progress::GLTFTool_Progress()
    : myShown(isatty(STDERR_FILENO) != 0)
{
    if (myShown) {
        myTicker = std::thread([this] { Tick(); });
    }
}

GLTFTool_Progress::~GLTFTool_Progress()
{
    if (!myShown) {
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(myLock);
        myStopping = true;
    }
    myWake.notify_all();
    // Joined with the lock released, because Tick must take it again to see myStopping and return.
    myTicker.join();
    myStatus.SetObserver(nullptr);
    if (mySteps > 0) {
        std::fputc('\n', stderr);
    }
}

Base_ProgressStatus GLTFTool_Progress::Step(const std::string& name)
{
    const Base_ProgressStatus status;
    if (!myShown) {
        return status;
    }
    size_t step = 0;
    {
        const std::lock_guard<std::mutex> guard(myLock);
        step = ++mySteps;
        myStep = name;
        myStatus = status;
        myStepStart = std::chrono::steady_clock::now();
        Draw();
    }
    // Only the current step draws, and only when the whole percent shown
    // changes; the observer holds no handle on its own status.
    status.SetObserver([this, step](const Base_ProgressStatus& changed) {
        const int percent = WholePercent(changed.Value());
        // Tested before locking, so frequent small changes stay cheap: 41.6 and 42.3 both round to
        // 42 and draw once.
        if (myDrawnPercent.load(std::memory_order_relaxed) == percent) {
            return;
        }
        const std::lock_guard<std::mutex> guard(myLock);
        // A status from an earlier step may still change; its number no longer matches, so it
        // draws nothing.
        if (step == mySteps) {
            Draw();
        }
    });
    return status;
}

// Called with the lock held.
void GLTFTool_Progress::Draw()
{
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - myStepStart;
    const int percent = WholePercent(myStatus.Value());
    myDrawnPercent.store(percent, std::memory_order_relaxed);
    // Returns to the line's start and erases it, so a shorter text leaves no remains.
    std::fprintf(stderr, "\r\033[K%s %3d%% %.1f s", myStep.c_str(), percent, spent.count());
    std::fflush(stderr);
}

void GLTFTool_Progress::Tick()
{
    std::unique_lock<std::mutex> lock(myLock);
    // The wait releases the lock and gives false on a timeout, which redraws, and true once
    // myStopping is set.
    while (!myWake.wait_for(lock, RedrawInterval, [this] { return myStopping; })) {
        if (mySteps > 0) {
            Draw();
        }
    }
}
