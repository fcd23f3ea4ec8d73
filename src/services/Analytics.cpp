/*
 * Hands events to the current SDKs as they come, without queueing them or keeping any state.
 */
#include "services/Analytics.h"

#include "platform/sdk/Sdks.h"

namespace wardsim::Analytics {

void LogEvent(std::string_view name, EventParameters parameters) {
    Sdks::Current().analytics->LogEvent(name, parameters);
}

void SendCustomEvent(std::string_view name, std::string_view data) {
    Sdks::Current().eventAnalytics->SendCustomEvent(name, data);
}

void SendProgressionEvent(Progression status, std::string_view environment, std::string_view stage) {
    Sdks::Current().eventAnalytics->SendProgressionEvent(status, environment, stage);
}

// Both services get the bare name, with no parameters and no data. Use the separate calls where an
// event carries details.
void SendToBoth(std::string_view name) {
    LogEvent(name);
    SendCustomEvent(name);
}

}  // namespace wardsim::Analytics
