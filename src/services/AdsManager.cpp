/*
 * Turns the two callbacks of AdsHandler into a single one that takes a bool, and keeps the privacy
 * choice in the preferences.
 */
#include "services/AdsManager.h"

#include "platform/sdk/Sdks.h"
#include "platform/storage/Preferences.h"
#include "platform/time/MainThreadQueue.h"
#include "services/AdsHandler.h"
#include "services/ConsentWindow.h"

namespace wardsim::AdsManager {
namespace {

constexpr std::string_view kConsentKey = "setConsent";

PerRun<bool> isGdprEnabled;

}  // namespace

void Initialise(bool gdprEnabled) { *isGdprEnabled = gdprEnabled; }

// Each request carries its own callback, so a result can never reach another offer.
void ShowRewardBasedVideo(Lifetime owner, const Function<void(bool)>& callback) {
    const auto deliver = [&](bool hasReward) -> Action {
        return [=] {
            // Posting is what keeps the callback out of the request, even when a failure is
            // reported inside it. Everything is captured by value, and the owner is tested when
            // the posted call runs, since it may have gone by then.
            MainThreadQueue::Shared().Post([=] {
                if (owner) callback(hasReward);
            });
        };
    };
    AdsHandler::ShowRewardedVideo(owner, deliver(true), deliver(false));
}

bool IsGdprEnabled() { return *isGdprEnabled; }

void ShowConsentWindow() {
    if (ConsentWindow* window = ConsentWindow::FindInstance()) window->Show();
}

bool HasConsent() { return Preferences::GetInt(kConsentKey, 1) != 0; }

void SetConsent(bool granted) {
    Preferences::SetInt(kConsentKey, granted ? 1 : 0);
    Sdks::Current().video->SetUserConsent(granted);
}

}  // namespace wardsim::AdsManager
