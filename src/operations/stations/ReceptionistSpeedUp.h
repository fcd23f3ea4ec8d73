#pragma once

#include "operations/HoldToFill.h"
#include "world/IInteractableZone.h"

namespace wardsim {

class InteractableZoneBehaviour;

// The video pad that halves the receptionist's time for a while. Its own object stays active to run the timer.
class ReceptionistSpeedUp final : public HoldToFill, public IInteractableZone {
public:
    Ref<Object> targetObject;  // the pad as seen: a child that holds the trigger, hidden until she is hired
    Ref<InteractableZoneBehaviour> interactableZoneBehaviour;
    int timeInSeconds = 120;

    void Initialise();
    void DeactivateForTwoMinutes();
    bool SpeedIsUp() const { return speedUp.IsActive(); }

    Object& GetAreaPosition() override;
    void OnZoneEnter(PlayerBehavior& /*player*/) override { StartFilling(); }
    void OnZoneExit(PlayerBehavior& /*player*/) override { StopFilling(); }

private:
    void FillComplete() override;
    void OnReward() override { DeactivateForTwoMinutes(); }

    Tween speedUp;
};

}  // namespace wardsim
