/*
 * Run takes the posted callbacks under the lock but calls them after releasing it, so a callback
 * may itself call Post.
 */
#include "platform/time/MainThreadQueue.h"

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"

namespace wardsim {

MainThreadQueue& MainThreadQueue::Shared() {
    static PerRun<MainThreadQueue> shared;
    return *shared;
}

void MainThreadQueue::Post(Action action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void MainThreadQueue::Run() {
    {
        const std::scoped_lock lock(mutex);
        running.swap(posted);
    }
    for (const Action& action : running) Guarded(action);
    // Otherwise the next swap would put these back into posted.
    running.clear();
}

}  // namespace wardsim
