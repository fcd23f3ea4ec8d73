#pragma once

#include "operations/stations/SeatStation.h"

namespace wardsim {

class Animator;
class ParticleSystem;
class RoomZoneBehaviour;
class WaitingIndicatorBehaviour;

// A changing room. The patient's state does the changing, with this curtain, bar and effect.
class RoomBehaviour final : public SeatStation {
public:
    Ref<Animator> curtainAnim;  // with the bool "Close" and the state "CurtainOpen"
    Ref<ParticleSystem> fx;
    Ref<WaitingIndicatorBehaviour> waitingIndicatorBehaviour;

    void Initialise(Zone& owner, RoomZoneBehaviour& group);
    void ActivateWithAnimation();
    void OnPurchaseCompleted() override;

private:
    Ref<RoomZoneBehaviour> roomZoneBehaviour;
};

}  // namespace wardsim
