// A stand-on pad that fires its station's action once the player has stayed for triggerDelay.
#pragma once

#include "platform/scene/Component.h"
#include "world/IInteractableZone.h"

namespace wardsim {

class InteractableZoneWithTriggerBehaviour : public Component, public IInteractableZoneBehaviour {
public:
    float triggerDelay = 1;
    Ref<Object> graphicsTransform;
    float graphicsActiveSize = 1;
    Ease scaleEasing = Ease::Linear;

    void Initialise(IInteractableZone* zone) override;  // throws unless it is an IInteractableZoneWithTrigger
    void ResetTrigger();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<IInteractableZoneWithTrigger> interactableZone;
    Tween triggerTweenCase;
};

}  // namespace wardsim
