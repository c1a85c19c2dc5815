#ifndef ORBEL_GLTFTOOL_PROGRESS_HXX
#define ORBEL_GLTFTOOL_PROGRESS_HXX

#include <Base_ProgressStatus.hxx>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

// One line on standard error that shows the current step, how far its
// progress status has come and the seconds spent on it, redrawn as the status
// moves and a few times a second besides. Shows nothing when standard error
// is not a terminal.
class GLTFTool_Progress
{
public:
    GLTFTool_Progress();
    // Ends the line.
    ~GLTFTool_Progress();
    GLTFTool_Progress(const GLTFTool_Progress&) = delete;
    GLTFTool_Progress& operator=(const GLTFTool_Progress&) = delete;

    // A new status for the named step, shown from now on; it must not be
    // used after this object is gone.
    orbel::Base_ProgressStatus Step(const std::string& name);

private:
    void Draw();
    void Tick();

    bool myShown;
    std::mutex myLock;
    std::condition_variable myWake;
    bool myStopping = false;
    size_t mySteps = 0;
    // What the line shows, so that a change too small to see draws nothing.
    std::atomic<int> myDrawnPercent{-1};
    std::string myStep;
    orbel::Base_ProgressStatus myStatus;
    std::chrono::steady_clock::time_point myStepStart;
    std::thread myTicker;
};

#endif
