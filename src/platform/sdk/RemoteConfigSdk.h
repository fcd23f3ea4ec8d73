#pragma once

#include <string>
#include <string_view>

#include "platform/base/Function.h"

namespace wardsim {

class RemoteConfigSdk {
public:
    enum class Outcome { Completed, Failed, Cancelled };
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo {
        Status status = Status::Pending;
        FailureReason reason = FailureReason::None;
        std::string fetchTime;
        std::string throttledUntil;
    };

    virtual ~RemoteConfigSdk() = default;

    // Fetches anew, on a worker thread. `done` comes through the main-thread queue.
    virtual void Fetch(Function<void(Outcome)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate() = 0;                                   // makes the fetched values the current ones
    virtual std::string GetValue(std::string_view key) const = 0;  // empty for an unknown key
};

}  // namespace wardsim
