// The states of a patient, made anew for every visit. VisitorLobbyStates.cpp takes it from the door to its gown and a
// seat; VisitorTreatmentStates.cpp from the chair to the street.
#pragma once

#include "operations/patients/VisitorBehaviour.h"
#include "platform/scene/Event.h"

namespace wardsim {

class VisitorStateBehaviour : public StateBehaviour<VisitorStateMachineController> {
public:
    using StateBehaviour::StateBehaviour;

protected:
    VisitorBehaviour& patient = stateMachineController.ParentBehaviour();

    void SetState(VisitorState state) const { stateMachineController.SetState(state); }
    bool ReserveServiceChair() const;  // a free one of its zone, in exchange for its inside seat
};

// Arriving: in the registration queue, until the desk sends it on or away.
class VisitorArrivingStateBehaviour final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override { patient.reachedCounter = false; }
};

// Changing: in the gown queue, until it holds a gown and a room is free.
class VisitorClothChangingBehavior final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;
    void Tick() override;

private:
    void TakeGown();
    void QueueForRoom();

    bool getFabric = false;   // the wait at the hanger has begun
    bool getClothes = false;  // and is over
};

// WaitOutsideChair: on a lobby seat while the gown queue is full.
class VisitorWaitSeatOutsideBehaviour final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;
    void Tick() override;
};

// ChangingWait: reserves a chair or a seat in its treatment room, and changes.
class VisitorClothChangingQueueBehavior final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void Tick() override;

private:
    bool ReserveInsideSeat();
    void GoToRoom();
    void Change(RoomBehaviour& room);
    void LeaveRoom();
};

// WaitInsideChair: on a seat of the treatment room until a chair is free.
class VisitorWaitSeatInsideBehaviour final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override { GotoService().Remove(patient); }

    static Event<>& GotoService();  // a treatment chair may have become free

private:
    void TakeChair();
};

// ServiceWait: to its treatment chair, where the station takes over.
class VisitorServiceQueueBehavior final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;
};

// VipState: waits with its bill, which opens while the player stands close.
class VisitorVIPStateBehaviour final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override { reachedPoint = false; }
    void OnContactEnter(Collider& other) override { OpenBill(other); }
    void OnContactStay(Collider& other) override { OpenBill(other); }
    void OnContactExit(Collider& other) override;

private:
    void OpenBill(Collider& other);

    bool isBriefcaseClosed = true;
    bool reachedPoint = false;
};

// BuyState: to the shop's counter, where the shop takes over.
class VisitorBuyFromShopBehaviour final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override;
    void Tick() override;
};

// Leaving: back to where it came from, and into the pool.
class VisitorLeavingStateBehaviour final : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateActivated() override;

    Ref<Object> deviatePoint;  // headed for during the first second, to step out of a queue

private:
    void WalkOut();
};

}  // namespace wardsim
