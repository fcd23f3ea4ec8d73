/*
 * Offers the opening by video when the player enters an active trigger, and withdraws the offer
 * when he leaves or the trigger is switched off. Switching it on only arms it: the offer waits for
 * the next entry.
 */
#include "world/PurchaseAreaAdTrigger.h"

#include "core/GameEvents.h"
#include "player/PlayerBehavior.h"
#include "world/IPurchaseObject.h"

namespace wardsim {

void PurchaseAreaAdTrigger::Initialise(IPurchaseObject& target) {
    purchaseObject = target;
    isActive = true;
}

void PurchaseAreaAdTrigger::SetState(bool state) {
    isActive = state;
    if (!isActive) HideButton();
}

void PurchaseAreaAdTrigger::OnTriggerEnter(Collider& other) {
    if (!isActive || !purchaseObject || !PlayerBehavior::Of(other)) return;
    isShowingButton = true;
    Happened().openingByVideoOffered(*purchaseObject);
}

// It also comes when the trigger is deactivated under the player.
void PurchaseAreaAdTrigger::OnTriggerExit(Collider& other) {
    if (PlayerBehavior::Of(other)) HideButton();
}

void PurchaseAreaAdTrigger::HideButton() {
    // Clearing the flag as it is read gives one withdrawal per offer, even when an exit follows
    // SetState(false).
    if (std::exchange(isShowingButton, false)) Happened().openingByVideoWithdrawn();
}

}  // namespace wardsim
