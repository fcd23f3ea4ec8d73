/*
 * Asks the analytics SDK at creation whether its dependencies are available and logs the status,
 * then at start subscribes to tokens and messages whatever the answer was.
 */
#include "services/PushNotifications.h"

#include "platform/base/Log.h"
#include "platform/sdk/Sdks.h"

namespace wardsim {

void PushNotifications::OnCreate() {
    Sdks::Current().analytics->CheckDependencies([](int status) {
        if (status == PrimaryAnalyticsSdk::kAvailable) {
            Log::Info("The push service is initialised");
        } else {
            Log::Error("The push service is unavailable: status {}", status);
        }
    });
}

void PushNotifications::OnStart() {
    PushSdk& push = *Sdks::Current().push;
    // Logs only that a token arrived; its text stays out of the log.
    push.onTokenReceived.Add(*this, [](std::string_view /*secret*/) { Log::Info("Received a registration token"); });
    push.onMessageReceived.Add(*this, [](std::string_view sender) { Log::Info("recieved message from : {}", sender); });
}

}  // namespace wardsim
