/*
 * Fills an image while filling is switched on, then completes the target's purchase, resets and
 * hides itself. Stopping only pauses the fill: progress is kept until a reset, which enabling the
 * component also does.
 */
#include "world/WashingMachineUpgradeFiller.h"

#include "platform/ui/Image.h"
#include "services/Analytics.h"
#include "world/IPurchaseObject.h"

namespace wardsim {

void WashingMachineUpgradeFiller::Initialize(IPurchaseObject& target) { targetPurchaseObject = target; }

void WashingMachineUpgradeFiller::ResetFill() {
    state = 0;
    isFilling = false;
    GetObject().Get<Image>().fillAmount = 0;
}

void WashingMachineUpgradeFiller::Disable() {
    ResetFill();
    SetActive(false);
}

void WashingMachineUpgradeFiller::ShowUpgradeReward() {
    Analytics::SendToBoth("MachineUpgraded_Ad");
    if (targetPurchaseObject) targetPurchaseObject->OnPurchaseCompleted();
}

void WashingMachineUpgradeFiller::OnUpdate() {
    if (!isFilling) return;
    // With a duration of 2, a frame of 0.5 seconds adds a quarter.
    state += Time::Delta() / duration;
    GetObject().Get<Image>().fillAmount = Clamp01(state);
    if (state < 1) return;
    ShowUpgradeReward();
    Disable();
}

}  // namespace wardsim
