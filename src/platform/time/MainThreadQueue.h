#pragma once

#include <mutex>
#include <vector>

#include "platform/base/Function.h"

namespace wardsim {

// Callbacks handed over from any thread, run in order by whoever calls Run on the main thread. Give a worker the
// queue itself: Shared() is for the main thread only.
class MainThreadQueue {
public:
    static MainThreadQueue& Shared();  // the App runs it before each frame's steps

    void Post(Action action);
    void Run();  // what is posted meanwhile waits for the next call

private:
    std::mutex mutex;
    std::vector<Action> posted;
    std::vector<Action> running;
};

}  // namespace wardsim
