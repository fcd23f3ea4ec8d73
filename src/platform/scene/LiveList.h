#pragma once

#include <span>
#include <vector>

#include "platform/base/PerRun.h"

namespace wardsim {

// Lets a system walk the enabled components of one class, in no particular order. The class derives from this, joins
// in OnEnable and leaves in OnDisable.
template <class T>
class LiveList {
public:
    static std::span<T* const> AllLive() { return *members; }

protected:
    void JoinLiveList() {
        if (slot >= 0) return;
        slot = static_cast<int>(members->size());
        members->push_back(static_cast<T*>(this));
    }

    void LeaveLiveList() {
        if (slot < 0) return;
        T* last = members->back();
        (*members)[slot] = last;
        static_cast<LiveList*>(last)->slot = slot;
        members->pop_back();
        slot = -1;
    }

private:
    static inline PerRun<std::vector<T*>> members;
    int slot = -1;
};

}  // namespace wardsim
