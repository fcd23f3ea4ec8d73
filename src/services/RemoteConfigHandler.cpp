/*
 * Compares the configured callings with the values that RemoteConfigManager holds and runs the
 * callbacks that match. An automatic check waits 3 seconds, or 0 once the shared hasWaited flag is
 * set, and sets that flag itself when done.
 */
#include "services/RemoteConfigHandler.h"

#include "platform/base/Log.h"
#include "services/RemoteConfigManager.h"

namespace wardsim {
namespace {

constexpr float kFirstWait = 3;

PerRun<bool> hasWaited;

}  // namespace

void RemoteConfigHandler::StopWaiting() { *hasWaited = true; }

void RemoteConfigHandler::CheckLaterIf(CallType type) {
    if (callType == type) Start(LateAction([this] { SetRemoteCallings(); }, *hasWaited ? 0 : kFirstWait));
}

Sequence RemoteConfigHandler::LateAction(Action action, float delay) {
    co_await Seconds(delay);
    action();
    StopWaiting();
}

void RemoteConfigHandler::SetRemoteCallings() {
    const RemoteConfigManager* manager = RemoteConfigManager::FindInstance();
    if (!manager) return;
    for (const RemoteConfigCalling& calling : remoteConfigCallings) {
        const auto value = manager->GetLoadedValue(calling.configId);
        Log::Trace("kkkkkkkkk {}", value.value_or(""));
        // Before the values are copied, the empty optional equals no text, so nothing fires. An
        // unlisted key gives the empty text, which matches a calling that expects exactly that.
        if (value == calling.loadedValue) calling.callback();
    }
}

}  // namespace wardsim
