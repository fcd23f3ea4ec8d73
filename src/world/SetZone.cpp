/*
 * Keeps the player's current zone id in step with the trigger entered or left and raises
 * zoneMoneyChanged after each change; colliders without a player are ignored.
 */
#include "world/SetZone.h"

#include "core/GameEvents.h"
#include "player/PlayerBehavior.h"

namespace wardsim {

void SetZone::OnTriggerEnter(Collider& other) {
    PlayerBehavior* player = PlayerBehavior::Of(other);
    if (!player) return;
    player->currentZoneID = zoneId;
    Happened().zoneMoneyChanged();
}

void SetZone::OnTriggerExit(Collider& other) {
    PlayerBehavior* player = PlayerBehavior::Of(other);
    if (!player || player->currentZoneID != zoneId) return;  // already in the next one
    // Leaving without having entered another zone puts the player back in zone 0, the lobby.
    player->currentZoneID = 0;
    Happened().zoneMoneyChanged();
}

}  // namespace wardsim
