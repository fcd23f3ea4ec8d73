/*
 * Looks over the running game for signs that it has jammed and returns them as sentences. A check
 * runs the ledger's audit, compares reservations with the patients that should hold them, and then
 * asks of patients, staff, player and controls whether they are stuck without a reason. Findings
 * other than the ledger's go through Limit, which keeps a clock for a subject and a text from one
 * check to the next. A check just calls Limit while its condition holds; Check forgets the clocks
 * that went unused.
 */
#include "autoplay/Invariants.h"

#include <fmt/core.h>

#include "autoplay/Dialogs.h"
#include "core/CameraController.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "interface/tutorial/TutorialController.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerBehavior.h"
#include "world/Level.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

constexpr float kWalkLimit = 10;
constexpr float kOffFloorLimit = 2;  // the mesh takes a few frames to follow a purchase
constexpr float kWaitLimit = 30;
constexpr float kControlsLimit = 15;

// A null or dead patient is in no state, so callers may pass an untested holder and follow the
// pointer once this is true.
bool IsIn(const VisitorBehaviour* patient, std::initializer_list<VisitorState> states) {
    return patient && patient->IsLive() && std::ranges::count(states, patient->CurrentState()) > 0;
}

// The zone must have a service area, as it is used here without a test.
bool HasFreeChair(const Zone& zone) {
    return std::ranges::any_of(zone.ServiceArea()->serviceChairBehaviours, [](auto& chair) { return chair->IsFree(); });
}

// ServiceArea() can be null, so it is tested before use. An area without waitChairs has no free
// seat, because all_of is true for an empty list.
bool HasFreeSeat(const Zone* zone) {
    return zone->IsInUse() && zone->ServiceArea() && zone->ServiceArea()->ChairsOpened() > 0 &&
           !std::ranges::all_of(zone->ServiceArea()->waitChairs, &ChairBehaviour::isBusy);
}

}  // namespace

std::vector<std::string> Invariants::Check() {
    // What the audit finds is reported at this very check, with no clock to run out first.
    if (std::string fault = ledger.Audit(); !fault.empty()) violations.push_back(std::move(fault));
    CheckReservations();
    for (const VisitorBehaviour* patient : hospital.Patients()) CheckPatient(*patient);
    for (const NurseBehaviour* member : hospital.Staff()) CheckStaff(*member);
    // Passed as not walking, the player is only held to the floor and gets no Walk record.
    CheckWalker(PlayerBehavior::Instance(), *PlayerBehavior::Instance().agent, /*isWalking=*/false);
    CheckControls();
    CheckProgress();

    // A watch that was not renewed in this check has seen its condition end. Dropping it restarts
    // the clock and lets the same fault be reported again if it returns. The flags are cleared
    // only afterwards: the other way round, this would erase every watch.
    std::erase_if(watches, [](const auto& entry) { return !entry.second.isCurrent; });
    for (auto& [key, watch] : watches) watch.isCurrent = false;
    return std::exchange(violations, {});
}

void Invariants::Limit(float seconds, const Component& subject, std::string_view what) {
    // The first call starts the clock, later ones find it. The key holds a view of the text and
    // not a copy, so the text must outlive the watch; the callers pass literals.
    Watch& watch = watches.try_emplace({&subject, what}, Time::Now()).first->second;
    watch.isCurrent = true;
    // With a limit of 0 the first call reports. The exchange runs only once the time is up, and
    // from then on the watch stays silent.
    if (Time::Now() - watch.since < seconds || std::exchange(watch.isReported, true)) return;
    violations.push_back(fmt::format("{} at {:.1f}, {:.1f} {}", subject.GetObject().name.Text(), subject.Position().x,
                                     subject.Position().z, what));
}

void Invariants::CheckReservations() {
    using enum VisitorState;
    const auto expect = [this](bool isHeld, const Component& place) {
        if (!isHeld) Limit(0, place, "is reserved for nobody");
    };
    // Seats are reported under their group, so several seats held for nobody in one group share a
    // watch and make one report.
    const auto checkSeats = [&](const StationGroup& group) {
        for (const ChairBehaviour& seat : group.waitChairs) {
            // Being busy is not enough: a live patient must point back at the seat, in a state
            // that goes with that kind of seat.
            expect(!seat.isBusy || std::ranges::any_of(hospital.Patients(),
                                                       [&](const VisitorBehaviour* patient) {
                                                           return (patient->targetChair == &seat &&
                                                                   IsIn(patient, {WaitOutsideChair})) ||
                                                                  (patient->targetInsideChair == &seat &&
                                                                   IsIn(patient, {ChangingWait, WaitInsideChair}));
                                                       }),
                   group);
        }
    };

    const Zone& lobby = hospital.lobby;
    for (const ServiceChairBehaviour* chair : hospital.chairs) {
        const VisitorBehaviour* holder = chair->Visitor();
        expect(!chair->IsBusy() || (IsIn(holder, {ChangingWait, ServiceWait}) && holder->targetServiceChair == chair),
               *chair);
    }
    for (const RoomBehaviour* room : lobby.RoomZones()->roomBehaviours) {
        expect(!room->IsBusy() || (IsIn(room->Visitor(), {ChangingWait}) && room->Visitor()->targetRoom == room),
               *room);
    }
    checkSeats(*lobby.RoomZones());
    for (const Zone* zone : hospital.level.zones) {
        if (zone->ServiceArea()) checkSeats(*zone->ServiceArea());
    }
    // The queues are tested from the other side: whoever stands in one must still be in a state
    // that belongs there.
    for (const VisitorBehaviour* patient : lobby.RegistrationQueue()->CustomersInQueue()) {
        expect(IsIn(patient, {Arriving}), *lobby.RegistrationQueue());
    }
    for (const VisitorBehaviour* patient : lobby.HangerQueue()->CustomersInQueue()) {
        expect(IsIn(patient, {Changing, ChangingWait}), *lobby.HangerQueue());
    }
}

void Invariants::CheckWalker(const Component& walker, const NavMeshAgent& agent, bool isWalking) {
    if (agent.IsLive() && !NavMesh::Contains(walker.Position(), 0.5f))
        Limit(kOffFloorLimit, walker, "is off the floor");
    // Forgetting the record here makes the next walk start afresh, even to the same destination.
    if (!isWalking) {
        walks.erase(&walker);
        return;
    }
    const auto [entry, isNew] = walks.try_emplace(&walker);
    Walk& walk = entry->second;
    // Slow progress adds up, since the record moves only on a gain of more than 0.1. With nearest
    // at 5.0, a distance of 4.95 changes nothing, but 4.88 is a gain and becomes the new record.
    if (isNew || walk.destination != agent.Destination() || agent.RemainingDistance() < walk.nearest - 0.1f) {
        walk = {agent.Destination(), agent.RemainingDistance()};
    } else {
        // The record was made at least one check, about a second, before the first call here. That
        // second is taken off, so 1 + 9 make up kWalkLimit.
        Limit(kWalkLimit - 1, walker, "gets no nearer");
    }
}

void Invariants::CheckPatient(const VisitorBehaviour& patient) {
    CheckWalker(patient, patient.Agent(), patient.IsMoving());
    if (patient.IsMoving()) return;
    // While the thing is not to be had, Limit is not called and the clock lapses, so only an
    // unbroken wait with the way open counts.
    const auto waitsFor = [&](bool isFree, std::string_view what) {
        if (isFree) Limit(kWaitLimit, patient, what);
    };

    const Zone& lobby = hospital.lobby;
    const bool hasFreeRoom =
        std::ranges::any_of(lobby.RoomZones()->roomBehaviours, [](auto& room) { return room->IsFree(); });
    switch (patient.CurrentState()) {
        case VisitorState::Arriving:
            return waitsFor(lobby.RegistrationQueue()->Head() == &patient && lobby.Counter()->appointedStaff &&
                                !lobby.Counter()->IsLobbyCrowded(),
                            "waits for an idle receptionist");
        case VisitorState::WaitOutsideChair:
            return waitsFor(!lobby.HangerQueue()->CheckQueueSizeFull(), "waits for a free place in the gown queue");
        case VisitorState::Changing:
        case VisitorState::ChangingWait:
            // A patient with a room or changed clothes has nothing left to wait for here, so the
            // clock runs unconditionally.
            if (patient.targetRoom || patient.changedClothes) return waitsFor(true, "does not leave the changing room");
            if (!patient.hasClothes) {
                return waitsFor(lobby.HangerQueue()->Head() == &patient && hospital.hanger.ItemExists(),
                                "waits for a gown that is there");
            }
            // A free room alone does not let the patient go on; some zone must have a free seat as
            // well.
            return waitsFor(hasFreeRoom && std::ranges::any_of(hospital.level.zones, HasFreeSeat),
                            "waits for a free room");
        case VisitorState::WaitInsideChair: return waitsFor(HasFreeChair(*patient.zone), "waits for a free chair");
        case VisitorState::ServiceWait:
            return waitsFor(!patient.isVIP && !PlayerBehavior::Instance().isServicing &&
                                std::ranges::any_of(patient.zone->ActiveNurses(),
                                                    [](const NurseBehaviour* nurse) {
                                                        return nurse->CurrentState() == NurseState::Waiting;
                                                    }),
                            "waits for an idle nurse");
        case VisitorState::VipState: return waitsFor(patient.hasPaidBill, "stays after paying");
        // States not named above give no reason to stand still, so standing in one is itself
        // counted.
        default: return waitsFor(true, "does not go on");
    }
}

void Invariants::CheckStaff(const NurseBehaviour& member) {
    const NurseState state = member.CurrentState();
    const bool isWalking = member.Agent().IsLive() && state != NurseState::Waiting && state != NurseState::Disabled;
    CheckWalker(member, member.Agent(), isWalking);
    if (isWalking) return;

    // A member in ProvideService gets this far only while its agent is not live; with a live one
    // it counts as walking above.
    const bool isWasherNeeded = member.Role() == Item::Type::PickClothes && !hospital.hanger.IsFull();
    if (isWasherNeeded || state == NurseState::ProvideService)
        Limit(kWaitLimit, member, "stands by work that is waiting");
}

void Invariants::CheckControls() {
    const bool hasControls =
        UIController::GamePage<UIGame>().Joystick()->IsLive() && CameraController::ActiveCamera() == CameraType::Main;
    // An open popup may hold the controls back for as long as it waits.
    if (!hasControls && !Dialogs::IsPopupWaiting()) {
        Limit(kControlsLimit, PlayerBehavior::Instance(), "does not get the joystick and the camera back");
    }
}

// The stages of the tutorial that teach the work have nothing to buy.
void Invariants::CheckProgress() {
    using enum TutorialStage;
    const TutorialStage stage = TutorialController::CurrentTutorialStage();
    if (stage == SpawnTwoVisitors || stage == PickClothes || stage == DropClothes || stage == ProvideService) return;
    if (Dialogs::IsPopupWaiting() || hospital.IsComplete()) return;
    // Being on offer is not enough, the player must also be able to get to the counter. One such
    // purchase will do, whatever it costs.
    const bool canBuy = std::ranges::any_of(hospital.purchases, [this](const Purchase& purchase) {
        const Object* counter = hospital.Counter(purchase);
        return counter && Hospital::CanReach(*counter);
    });
    if (!canBuy) Limit(kControlsLimit, PlayerBehavior::Instance(), "can reach nothing to buy");
}

}  // namespace wardsim::autoplay
