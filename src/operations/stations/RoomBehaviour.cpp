/*
 * Opens a changing room, either from the saved state or by purchase, and tells its group so that
 * completion can be reported. A purchase goes through ActivateWithAnimation first, and the events,
 * the save and the analytics follow with the room already open.
 */
#include "operations/stations/RoomBehaviour.h"

#include <fmt/core.h>

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "services/Analytics.h"
#include "world/Fanfare.h"

namespace wardsim {

void RoomBehaviour::Initialise(Zone& owner, RoomZoneBehaviour& group) {
    roomZoneBehaviour = group;
    InitialiseSeat(owner, {.chairPosition = standPos, .parentRoom = this});
    waitingIndicatorBehaviour->SetActive(false);
}

void RoomBehaviour::ActivateWithAnimation() {
    if (isOpened) return;
    Open();
    roomZoneBehaviour->OnRoomOpened();
    Fanfare::Confetti(Position());
    // Open has just restored the scene's scale, which is therefore the size to pop in to.
    Fanfare::PopIn(*graphicsObject, graphicsObject->LocalScale());
}

void RoomBehaviour::OnPurchaseCompleted() {
    ActivateWithAnimation();
    Happened().purchaseCompleted(*this);
    ReleasePad(/*animation=*/true);
    Fanfare::Sound();
    Happened().changingRoomBought(*this);
    SaveController::MarkAsSaveIsRequired();
    Analytics::LogEvent(fmt::format("ChangingRoom_{}_Unlocked", id + 1));
}

}  // namespace wardsim
