/*
 * Fetches after a short wait, then copies the value of each listed key into remoteValues, from
 * which GetLoadedValue answers. The copy ends by telling RemoteConfigHandler that checks started
 * from then on need no wait.
 */
#include "services/RemoteConfigManager.h"

#include "platform/base/Log.h"
#include "platform/sdk/Sdks.h"
#include "services/RemoteConfigHandler.h"

namespace wardsim {
namespace {

using Outcome = RemoteConfigSdk::Outcome;
using Status = RemoteConfigSdk::Status;
using FailureReason = RemoteConfigSdk::FailureReason;

constexpr float kFetchDelay = 1;

RemoteConfigSdk& Sdk() { return *Sdks::Current().remoteConfig; }

}  // namespace

std::optional<std::string> RemoteConfigManager::GetLoadedValue(std::string_view configId) const {
    // If a key is listed twice, the first entry answers.
    const auto found = std::ranges::find(remoteValues, configId, &RemoteValue::configId);
    return found == remoteValues.end() ? "" : found->loadedValue;
}

Sequence RemoteConfigManager::FetchRemoteConfig() {
    co_await Seconds(kFetchDelay);
    Log::Info("Fetching data...");
    // The callback may come after the manager is gone, so it holds a Ref and tests it instead of
    // using a bare pointer.
    Sdk().Fetch([self = Ref<RemoteConfigManager>(this)](Outcome outcome) {
        if (self) self->FetchComplete(outcome);
    });
}

void RemoteConfigManager::FetchComplete(Outcome outcome) {
    // The outcome is only logged; the status of the last fetch decides what happens next.
    switch (outcome) {
        case Outcome::Cancelled: Log::Info("Fetch canceled."); break;
        case Outcome::Failed: Log::Info("Fetch encountered an error."); break;
        case Outcome::Completed: Log::Info("Fetch completed successfully!"); break;
    }

    const RemoteConfigSdk::FetchInfo info = Sdk().LastFetch();
    switch (info.status) {
        // Returns without copying, so the values stay unset and the handlers keep their wait.
        case Status::Pending: Log::Info("Latest Fetch call still pending."); return;
        case Status::Failure:
            if (info.reason == FailureReason::Throttled) Log::Info("Fetch throttled until {}", info.throttledUntil);
            if (info.reason == FailureReason::Error) Log::Info("Fetch failed for unknown reason");
            // A failed fetch still goes on to LoadValues, which copies whatever the SDK gives
            // without a new activation.
            break;
        case Status::Success:
            // Must come before LoadValues, so that the copy is made after the fetched data is
            // activated.
            Sdk().Activate();
            Log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime);
            break;
    }
    LoadValues();
}

void RemoteConfigManager::LoadValues() {
    for (RemoteValue& value : remoteValues) {
        const std::string text = Sdk().GetValue(value.configId);
        Log::Trace("KKKKKKKKKKK {}", text);
        value.loadedValue = text;
    }
    RemoteConfigHandler::StopWaiting();
}

}  // namespace wardsim
