/*
 * Moves a patient from the registration queue through gown, changing room and waiting seats until
 * it holds a treatment chair. Control passes between the states by SetState, called from a Tick, a
 * timer or the GotoService event. Reserved chairs, the room and the place in line outlast a state,
 * so they are kept on the patient and in the shared lines. The one flag `firstInQueue` serves the
 * gown queue and these lines in turn, so its meaning changes when the patient joins another.
 */
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorStates.h"
#include "operations/patients/WaitingSigns.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/base/PerRun.h"
#include "platform/time/TweenService.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kGownDelay = 1.3f;
constexpr float kChangeDuration = 2;
// Counted from arrival in the room, like kChangeDuration: 2.2 against 2 leaves 0.2 seconds in
// which the room is freed and targetRoom cleared before the patient moves on.
constexpr float kTimeInRoom = 2.2f;

const Name kCurtainClose = "Close";
const Name kCurtainOpen = "CurtainOpen";

// The lines without slots: for a lobby seat, a changing room and a treatment chair. Only the head has `firstInQueue`.
using Line = std::vector<Ref<VisitorBehaviour>>;

void Join(Line& line, VisitorBehaviour& patient) {
    line.emplace_back(patient);
    // Assigned both ways, so a flag left from an earlier line goes: whoever joins second sees size
    // 2 and gets false.
    patient.firstInQueue = line.size() == 1;
}

void Quit(Line& line, VisitorBehaviour& patient) {
    std::erase(line, &patient);
    patient.firstInQueue = false;
    if (!line.empty()) line.front()->firstInQueue = true;
}

}  // namespace

// Changes nothing when it returns false, so a waiting patient keeps its inside seat. That seat is
// given up only once a chair is found, and the exchange ensures that it is released once.
bool VisitorStateBehaviour::ReserveServiceChair() const {
    const ChairBehaviour* chair = patient.zone->GetRandomServiceChair();
    if (!chair) return false;
    if (ChairBehaviour* seat = std::exchange(patient.targetInsideChair, nullptr)) {
        patient.StandUpFrom(*seat);
        seat->isBusy = false;
    }
    patient.targetServiceChair = chair->parentService;
    patient.targetServiceChair->MarkAsBusy(patient);
    return true;
}

void VisitorArrivingStateBehaviour::OnStateActivated() {
    patient.initialZone->RegistrationQueue()->AddCustomerInQueue(patient);
    patient.WalkTo(patient.waitPosition, 0.1f, [this] {
        TweenService::Rotate(patient.GetObject(), patient.initialZone->RegistrationQueue()->GetObject().Rotation(),
                             0.1f);
    });
}

void VisitorClothChangingBehavior::OnStateActivated() {
    QueueManager& queue = *patient.initialZone->HangerQueue();
    if (patient.hasClothes || queue.Contains(patient)) return;
    patient.isRegistered = true;
    if (queue.CheckQueueSizeFull()) {
        patient.waitIcon->CloseIcon(/*noSeat=*/true);
        return SetState(VisitorState::WaitOutsideChair);
    }
    queue.AddCustomerInQueue(patient);
    // The patient is already counted, so its own slot is the size less one: third in line, it
    // walks to slot 2.
    patient.WalkTo(queue.SlotPosition(queue.QueueSize() - 1), 0.5f, [this, &queue] {
        TweenService::Rotate(patient.GetObject(), queue.GetObject().Rotation(), 0.2f);
        if (patient.firstInQueue) patient.reachedFirst = true;
    });
}

void VisitorClothChangingBehavior::Tick() {
    if (!patient.firstInQueue) return;
    if (patient.initialZone->HangerQueue()->HasHeadReachedFront()) patient.reachedFirst = true;
    // The exchange is evaluated only once the front is reached, and yields false a single time, so
    // one timer starts however many ticks follow. getClothes then stays true, and an empty hanger
    // is simply tried again on the next tick.
    if (patient.reachedFirst && !std::exchange(getFabric, true)) {
        patient.After(kGownDelay, [this] { getClothes = true; });
    }
    if (getClothes && !patient.hasClothes) TakeGown();
    if (patient.hasClothes) QueueForRoom();
}

void VisitorClothChangingBehavior::TakeGown() {
    DispenserBuilding* hanger = patient.initialZone->GetDispenser(Item::Type::HangedRobe);
    if (!hanger || !hanger->ItemExists()) return;
    patient.StopMovement();
    patient.hasClothes = true;
    patient.CarryClothes(*hanger->GetRandomItem(), *hanger);
    // From here `firstInQueue` tells of the line for a changing room. The patient still holds its
    // place in the gown queue, which it gives up in GoToRoom.
    Join(RoomZoneBehaviour::WaitingCustomers(), patient);
}

void VisitorClothChangingBehavior::QueueForRoom() {
    if (!patient.firstInQueue) return;
    if (patient.zone->ServiceArea()->CheckIfWaitingSeatsFull()) {
        patient.waitIcon->OpenIcon();
        // No chair or seat is reserved yet, so the treatment can be drawn again; the next tick
        // checks the zone that came of it.
        patient.SetServiceAgain();
    } else if (patient.initialZone->GetRandomFreeRoom()) {
        SetState(VisitorState::ChangingWait);
    }
}

// The desk stops registering before the seats run out, so there always is one.
void VisitorWaitSeatOutsideBehaviour::OnStateActivated() {
    Zone& lobby = *patient.initialZone;
    if (patient.targetChair) return;
    patient.targetChair = lobby.GetRandomWaitChair(/*roomZone=*/true, /*serviceZone=*/false);
    if (!patient.targetChair) return;

    patient.targetChair->isBusy = true;
    Join(lobby.WaitingCustomers(), patient);
    if (lobby.Counter()->IsLobbyCrowded()) lobby.Counter()->OpenInfoBox();
    patient.WalkToSeat(*patient.targetChair);
}

void VisitorWaitSeatOutsideBehaviour::Tick() {
    Zone& lobby = *patient.initialZone;
    if (!patient.firstInQueue || lobby.HangerQueue()->CheckQueueSizeFull()) return;

    patient.StandUpFrom(*patient.targetChair);
    std::exchange(patient.targetChair, nullptr)->isBusy = false;
    // Clears the flag of this line before Changing puts the patient into the gown queue, which has
    // a head of its own.
    Quit(lobby.WaitingCustomers(), patient);
    if (!lobby.Counter()->IsLobbyCrowded()) lobby.Counter()->CloseInfoBox();
    SetState(VisitorState::Changing);
}

void VisitorClothChangingQueueBehavior::Tick() {
    if (!patient.firstInQueue || patient.targetRoom || patient.changedClothes) return;
    // The order matters, because the later terms reserve something and run only if the earlier
    // ones fail. If a place is found but no room is free, the reservation stays on the patient,
    // and the next tick stops at the first two terms and only looks for a room again.
    const bool hasPlace = patient.targetServiceChair || patient.targetInsideChair ||
                          (!patient.zone->ServiceArea()->CheckIfWaitingSeatsFull() && ReserveServiceChair()) ||
                          ReserveInsideSeat();
    if (hasPlace) GoToRoom();
}

bool VisitorClothChangingQueueBehavior::ReserveInsideSeat() {
    patient.targetInsideChair = patient.zone->GetRandomWaitChair(/*roomZone=*/false, /*serviceZone=*/true);
    if (!patient.targetInsideChair) {
        patient.SetServiceAgain();
        patient.waitIcon->OpenIcon();
        return false;
    }
    patient.targetInsideChair->isBusy = true;
    return true;
}

void VisitorClothChangingQueueBehavior::GoToRoom() {
    const ChairBehaviour* place = patient.initialZone->GetRandomFreeRoom();
    if (!place) return;
    RoomBehaviour& room = *place->parentRoom;

    Quit(RoomZoneBehaviour::WaitingCustomers(), patient);
    patient.waitIcon->CloseIcon(/*noSeat=*/false);
    patient.targetRoom = room;
    room.MarkAsBusy(patient);
    patient.initialZone->HangerQueue()->RemoveCustomerFromQueue();

    room.curtainAnim->SetBool(kCurtainClose, false);
    patient.WalkTo(room.standPos->Position(), 2, [this, &room] {
        room.curtainAnim->Play(kCurtainOpen);
        Change(room);
        patient.After(kTimeInRoom, [this] { LeaveRoom(); });
    });
}

void VisitorClothChangingQueueBehavior::Change(RoomBehaviour& room) {
    patient.DestroyClothes();
    patient.visitorAnimator->SetBool(VisitorBehaviour::kClothesChanged, true);
    // Runs after Change has returned. Capturing the reference binds the room itself, not the
    // parameter, so the room has to outlive the wait.
    const auto finish = [this, &room] {
        room.MarkAsFree();
        patient.targetRoom = nullptr;
        patient.ChangeClothes(room.fx);
        room.curtainAnim->SetBool(kCurtainClose, true);
    };
    room.waitingIndicatorBehaviour->SetActive(true);
    room.waitingIndicatorBehaviour->Initialise(kChangeDuration, finish, /*startFill=*/1);
}

void VisitorClothChangingQueueBehavior::LeaveRoom() {
    if (patient.targetServiceChair) return SetState(VisitorState::ServiceWait);
    // Joined before the state changes, since WaitInsideChair looks for a chair at once and only
    // the head of this line may take one.
    Join(patient.zone->ServiceArea()->waitingServiceCustomers, patient);
    SetState(VisitorState::WaitInsideChair);
}

Event<>& VisitorWaitSeatInsideBehaviour::GotoService() {
    static PerRun<Event<>> gotoService;
    return *gotoService;
}

void VisitorWaitSeatInsideBehaviour::OnStateActivated() {
    GotoService().Add(patient, [this] { TakeChair(); });
    patient.waitIcon->CloseIcon(/*noSeat=*/true);
    patient.WalkToSeat(*patient.targetInsideChair);
    TakeChair();  // one may have been called out while the patient was changing
}

void VisitorWaitSeatInsideBehaviour::TakeChair() {
    // ReserveServiceChair comes last because it marks a chair as busy; asked earlier, it could
    // take one for a patient that is not the head. The call below repeats this for the next head
    // and ends when no chair or nobody is left: with three waiting and two chairs free, two move
    // on and the third stays seated.
    if (!patient.firstInQueue || !patient.targetInsideChair || !ReserveServiceChair()) return;
    Quit(patient.zone->ServiceArea()->waitingServiceCustomers, patient);
    SetState(VisitorState::ServiceWait);
    GotoService()();  // the new head may find a chair too
}

}  // namespace wardsim
