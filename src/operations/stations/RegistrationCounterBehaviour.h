// The reception desk. The player, or once hired the receptionist, registers the head of the queue: the fee drops on
// the pile, a treatment is drawn, and the patient goes on to the gown queue. While the lobby's seats are crowded nobody
// is registered, and those in the queue lose patience.
#pragma once

#include "platform/scene/Lifetime.h"
#include "world/IInteractableZone.h"
#include "world/Station.h"

namespace wardsim {

class InteractableZoneBehaviour;
class NurseBehaviour;
class ReceptionistSpeedUp;
class VisitorBehaviour;
class WaitingIndicatorBehaviour;
class Zone;

// Its object, hidden until it is bought, holds a trigger over the queue's front slot.
class RegistrationCounterBehaviour final : public Station, public IInteractableZone {
public:
    static constexpr size_t kCrowdedSeats = 4;

    Ref<Zone> zone;
    int registrationFees = 0;
    Ref<WaitingIndicatorBehaviour> waitingIndicatorBehaviour;  // the player's
    Ref<WaitingIndicatorBehaviour> waitingIndicatorStaff;
    Ref<InteractableZoneBehaviour> interactableZoneBehaviour;  // where both of them work
    Ref<Object> staffPosition;
    Ref<Object> infoBox;
    Ref<Object> lockSign;  // may be absent
    Ref<ReceptionistSpeedUp> receptionistSpeedUp;

    Ref<NurseBehaviour> appointedStaff;

    void Initialise(bool openingAnimation);
    void CreatePurchaseZone(bool animation);
    void ActivateWithAnimation();
    void OnPurchaseCompleted() override;

    void EnableDesk();
    void EnableStaffDesk(NurseBehaviour& staff);
    bool IsLobbyCrowded() const;
    void OpenInfoBox();
    void CloseInfoBox();
    void CheckToShowTips();

    Object& GetAreaPosition() override { return GetObject(); }
    void OnZoneEnter(PlayerBehavior& player) override;
    void OnZoneExit(PlayerBehavior& player) override;

private:
    void OnTriggerEnter(Collider& other) override;

    bool BeginRegistration(WaitingIndicatorBehaviour& indicator, float duration, Action onComplete);
    void FinishPlayerRegistration();
    void FinishStaffRegistration();
    void Register(bool byStaff);
    void HandOver();
    Sequence FaceDesk();
    Sequence WatchPatience(Ref<VisitorBehaviour> patient, Lifetime visit);
    bool NeedsReceptionist() const;

    Ref<PlayerBehavior> playerOnPad;
    Ref<VisitorBehaviour> registered;  // until the hand-over
    bool isRegistering = false;        // from the start of the bar to the hand-over
    SequenceHandle facing;
    Tween retry;
    Tween tipChecks;
    Tween infoBoxScaling;
};

}  // namespace wardsim
