#include "world/InteractableZoneBehaviour.h"

#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "player/PlayerBehavior.h"

namespace wardsim {

// A station may be bought, or initialised, around a player who already stands here.
void InteractableZoneBehaviour::Initialise(IInteractableZone* zone) {
    if (border && !isHighlighted) originalColor = border->color;
    if (interactableZone == zone) return;
    interactableZone = zone;
    if (!zone || !standingPlayer) return;
    AfterOneFrame([this] {
        if (interactableZone && standingPlayer) interactableZone->OnZoneEnter(*standingPlayer);
    });
}

void InteractableZoneBehaviour::SetHighlighted(bool highlighted) {
    if (!border || highlighted == isHighlighted) return;
    if (highlighted) originalColor = border->color;
    isHighlighted = highlighted;
    border->color = highlighted ? kHighlight : originalColor;
}

// He steps on when his feet are drawn inside the ring, and off when they are not, or when he leaves the trigger.
void InteractableZoneBehaviour::OnTriggerStay(Collider& other) {
    PlayerBehavior* player = PlayerBehavior::Of(other);
    if (!player) return;
    const bool isOn = player->StandsIn(GetObject().Get<Collider>());
    if (isOn && !standingPlayer) {
        standingPlayer = player;
        if (interactableZone) interactableZone->OnZoneEnter(*player);
        if (!serviceArea) SetHighlighted(true);
    } else if (!isOn && standingPlayer) {
        StepOff(*player);
    }
}

void InteractableZoneBehaviour::OnTriggerExit(Collider& other) {
    PlayerBehavior* player = PlayerBehavior::Of(other);
    if (player && standingPlayer) StepOff(*player);
}

void InteractableZoneBehaviour::StepOff(PlayerBehavior& player) {
    standingPlayer = nullptr;
    if (interactableZone) interactableZone->OnZoneExit(player);
    SetHighlighted(false);
}

}  // namespace wardsim
