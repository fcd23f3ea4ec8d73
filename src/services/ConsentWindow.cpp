/*
 * Passes the player's answer to AdsManager and then hides the panel; opening the policy leaves the
 * panel up, so the choice can still be made.
 */
#include "services/ConsentWindow.h"

#include "platform/base/Log.h"
#include "platform/host/App.h"
#include "services/AdsManager.h"

namespace wardsim {

void ConsentWindow::OnCreate() {
    Hide();
    BecomeLastingInstance();
}

void ConsentWindow::Accept() const {
    Log::Info("privacy policy accepted");
    AdsManager::SetConsent(true);
    Hide();
}

void ConsentWindow::Decline() const {
    AdsManager::SetConsent(false);
    Hide();
}

void ConsentWindow::OpenPrivacyPolicy() const { App::GetDevice().OpenUrl(privacyPolicyUrl); }

}  // namespace wardsim
