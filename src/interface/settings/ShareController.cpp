/*
 * Runs a share as a sequence whose handle, sharing, doubles as the lock: while it runs, further
 * requests are dropped, not queued.
 */
#include "interface/settings/ShareController.h"

#include "platform/host/App.h"

namespace wardsim {

void ShareController::ShareMessage() {
    ShareController& self = Instance();
    if (!self.sharing.IsRunning()) self.sharing = self.Start(self.Share());
}

void ShareController::CallSocialShareRoutine() {
    // An empty wait in the same handle makes ShareMessage do nothing meanwhile.
    if (!sharing.IsRunning()) sharing = Start([]() -> Sequence { co_await Seconds(1); }());
}

Sequence ShareController::Share() {
    co_await EndOfFrame();
    App::GetDevice().Share("Share", shareData.shareMessage);
    co_await RealSeconds(1);  // time for the sheet to take the focus
    while (!isFocus) co_await NextFrame();
}

}  // namespace wardsim
