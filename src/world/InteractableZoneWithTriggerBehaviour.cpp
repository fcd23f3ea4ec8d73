/*
 * Turns a stay on the pad into a delayed action. Entering tells the station and starts a scale
 * tween on the graphic, and the tween's completion is what activates the trigger. Leaving kills
 * the tween and shrinks the graphic, so the player has to start over.
 */
#include "world/InteractableZoneWithTriggerBehaviour.h"

#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"

namespace wardsim {

void InteractableZoneWithTriggerBehaviour::Initialise(IInteractableZone* zone) {
    // The cast to a reference throws for a zone without a trigger. A null zone detaches the pad,
    // and both collision handlers then do nothing.
    interactableZone = zone ? &dynamic_cast<IInteractableZoneWithTrigger&>(*zone) : nullptr;
}

void InteractableZoneWithTriggerBehaviour::ResetTrigger() {
    triggerTweenCase.Kill();
    graphicsTransform->SetLocalScale(0);
}

void InteractableZoneWithTriggerBehaviour::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBehavior> player = PlayerBehavior::Of(other);
    if (!player || !interactableZone) return;
    interactableZone->OnZoneEnter(*player);
    // Restarts the full delay on a new entry, so two tweens never run towards the same activation.
    triggerTweenCase.Kill();
    triggerTweenCase = TweenService::Scale(*graphicsTransform, graphicsActiveSize, triggerDelay)
                           .SetEase(scaleEasing)
                           .OnComplete([this, player] {
                               if (interactableZone && player) interactableZone->OnZoneTriggerActivated(*player);
                               graphicsTransform->SetLocalScale(0);
                           });
}

void InteractableZoneWithTriggerBehaviour::OnTriggerExit(Collider& other) {
    PlayerBehavior* player = PlayerBehavior::Of(other);
    if (!player || !interactableZone) return;
    interactableZone->OnZoneExit(*player);
    ResetTrigger();
}

}  // namespace wardsim
