/*
 * Filling runs while the player stands in the trigger, and the reward completes the purchase on
 * the target that Initialize set.
 */
#include "operations/stations/FillOnTrigger.h"

#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/IPurchaseObject.h"

namespace wardsim {

void FillOnTrigger::Initialize(IPurchaseObject& purchaseObject) { targetPurchaseObject = purchaseObject; }

void FillOnTrigger::OnTriggerEnter(Collider& other) {
    // Until Initialize has run there is no target, and entering does nothing.
    if (targetPurchaseObject && !targetPurchaseObject->IsOpened() && PlayerBehavior::Of(other)) StartFilling();
}

void FillOnTrigger::OnTriggerExit(Collider& other) {
    if (PlayerBehavior::Of(other)) StopFilling();
}

void FillOnTrigger::ShowUpgradeReward() {
    Analytics::SendToBoth("MachineUpgraded_Ad");
    targetPurchaseObject->OnPurchaseCompleted();
}

}  // namespace wardsim
