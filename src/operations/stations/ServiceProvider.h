// The treatment at one chair. The player treats while standing on the pad, and starts over after stepping off. A nurse
// treats to the end, and ten times as fast while the player stands by.
#pragma once

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "world/IInteractableZone.h"

namespace wardsim {

class InteractableZoneBehaviour;
class NurseBehaviour;
class ServiceChairBehaviour;
class VisitorBehaviour;
class WaitingIndicatorBehaviour;

class ServiceProvider final : public Component, public IInteractableZone {
public:
    // Armed by the tutorial: the next ordinary patient whom the player treats brings the free ride.
    static inline PerRun<bool> isFirstPatient;

    Ref<WaitingIndicatorBehaviour> waitingIndicatorBehaviour;
    Ref<InteractableZoneBehaviour> interactableZoneBehaviour;
    Ref<Object> standPos;    // of whoever treats
    Ref<Object> takeOffPos;  // where the patient stands up to
    Ref<Object> fx;          // shown during a treatment; may be absent
    int amount = 0;          // the fee

    Vec3 interactableZonePositionA{0};
    Vec3 standRotationA{0};
    Vec3 interactableZonePositionB{0};
    Vec3 standRotationB{0};

    Ref<VisitorBehaviour> visitorSeated;
    Event<> onCustomerChanged;  // a patient has sat down while the player is on the pad

    void Initialise(ServiceChairBehaviour& owner);
    void ProvideService();
    void ProvideServiceByStaff(NurseBehaviour& staff, const VisitorBehaviour* assignedPatient);
    void OnMoneyAdded(int money, bool byStaff) const;

    bool IsPlayerEnteredZone() const { return isPlayerEnteredZone; }  // and stepped on while a patient was seated
    NurseBehaviour* CurrentStaff() const { return currentStaff; }

    Object& GetAreaPosition() override;
    void OnZoneEnter(PlayerBehavior& player) override;
    void OnZoneExit(PlayerBehavior& player) override;

    void RemoveStaff();
    void CheckIfStillReqService() const;
    void SettingA() const;
    void SettingB() const;

private:
    void BeginTreatment(float duration, Action onComplete) const;
    void ShowTreatment(bool shown) const;
    Sequence AnimatePlayer();
    void StopPlayerAnimation();
    void FinishPlayerTreatment();
    void FinishStaffTreatment();
    Tween Discharge(bool byStaff);
    void SendOn(VisitorBehaviour& patient) const;
    void OfferFreeRide() const;

    Ref<ServiceChairBehaviour> chair;
    Ref<PlayerBehavior> playerBehavior;
    Ref<NurseBehaviour> currentStaff;
    Name typeOfService;  // the player's animator bool while it treats here
    SequenceHandle playerAnimation;
    Tween playerMove;
    Tween playerTurn;
    bool isPlayerEnteredZone = false;
};

}  // namespace wardsim
