// The states of the staff. They only walk: the stations do the work, and switch the state when it is done.
#include "operations/staff/NurseStateMachineController.h"

#include <algorithm>
#include <array>

#include "core/GameEvents.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/time/TweenService.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kPadStoppingDistance = 0.5f;
constexpr float kHangerReach = 7;
constexpr float kIdleTurnSeconds = 0.3f;

// Squared speeds at which a walker that is close enough counts as arrived.
constexpr float kAtIdlePoint = 5;
// Being squared, 2 stands for a speed of about 1.41, and the shop's 0.2 for about 0.45.
constexpr float kAtStation = 2;
constexpr float kAtShop = 0.2f;

// What the states share: the member, its agent, the test for arrival and the search for work. One
// object serves every activation of its state, so fields kept between frames must be reset when
// the state starts.
class NurseStateBehaviour : public StateBehaviour<NurseStateMachineController> {
public:
    using StateBehaviour::StateBehaviour;

protected:
    NurseBehaviour& member = stateMachineController.ParentBehaviour();
    // Initialised from the member above, so the order of these two fields matters. The agent must
    // have been found before the states are built.
    NavMeshAgent& agent = member.Agent();

    bool IsWasher() const { return member.Role() == Item::Type::PickClothes; }
    // The washer's machine and hanger stand in the lobby, so they are looked up in her initial
    // zone and not in her employer's.
    DispenserBuilding& Machine() const { return *member.InitialZone().GetDispenser(Item::Type::PickClothes); }
    DispenserBuilding& Hanger() const { return *member.InitialZone().GetDispenser(Item::Type::HangedRobe); }

    // While a path is still being computed she has not arrived, so a fresh destination is not
    // taken for one reached. Being near is not enough either: with a limit of 2, a speed of 1.5
    // gives 2.25 and she is still on her way, while 1.4 gives 1.96 and she has arrived. Without a
    // path the speed does not matter.
    bool HasArrived(float distance, float squaredSpeedLimit) const {
        return agent.IsLive() && agent.IsOnNavMesh() && !agent.IsPathPending() &&
               agent.RemainingDistance() <= distance &&
               (!agent.HasPath() || LengthSquared(agent.Velocity()) <= squaredSpeedLimit);
    }

    // The agent stays off until WalkTo switches it on again, so a tween can then move or turn her
    // undisturbed.
    void Halt() const {
        agent.SetEnabled(false);
        member.SetRunning(false);
    }

    // Switches to the state that does the work, if there is any.
    bool TakeWork() const {
        if (IsWasher()) {
            if (Hanger().IsFull()) return false;
            member.SetState(NurseState::PickingItem);
            return true;
        }
        // Written even when no patient waits, which clears the chair of the last treatment.
        member.targetServiceChair = member.GetZone().GetWaitingCustomerServiceArea();
        if (!member.targetServiceChair) return false;
        member.SetState(NurseState::ProvideService);
        return true;
    }

    // What she carries is dropped, not hung. True means that the state has changed, and the caller
    // must return at once. TakeWork refuses a full hanger too, so she does not set out again until
    // there is room.
    bool GiveUpAtFullHanger() const {
        if (!Hanger().IsFull()) return false;
        member.RemoveItems(/*disableHands=*/true);
        member.SetWaitingState();
        return true;
    }
};

class WaitingStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;

    // She turns the way her idle place faces, which shows her face rather than her back.
    void OnStateActivated() override {
        Halt();
        ScheduleCheck();
        if (const Object* idle = member.GetZone().NurseIdlePoint()) {
            turn = TweenService::Rotate(member.GetObject(), idle->Rotation(), kIdleTurnSeconds);
        }
    }

    // Otherwise an unfinished turn would go on rotating her as she walks off.
    void OnStateDisabled() override { turn.Kill(); }

    void Tick() override {
        // When TakeWork succeeds the state has already changed; only a failed search sets the next
        // one, 1 to 2 seconds later.
        if (Time::Now() > actionTime && !TakeWork()) ScheduleCheck();
    }

private:
    void ScheduleCheck() { actionTime = Time::Now() + Random::Rules().Range(1, 2); }

    double actionTime = 0;
    Tween turn;
};

class ReturnToWaitingStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;

    void OnStateActivated() override { member.WalkTo(member.GetZone().GetFreeNurseIdlePosition(&member)); }

    void Tick() override {
        // On the way back she looks for work every frame, and may turn round before she reaches
        // her place.
        if (TakeWork() || !HasArrived(agent.stoppingDistance, kAtIdlePoint)) return;
        member.SetState(NurseState::Waiting);
    }
};

class PickItemStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;

    void OnStateActivated() override {
        isPicking = false;
        agent.stoppingDistance = kPadStoppingDistance;
        member.WalkTo(Machine().GetAreaPosition().Position());
    }

    void Tick() override {
        // Asked every frame, because the hanger may fill up while she walks or picks.
        if (GiveUpAtFullHanger()) return;
        if (isPicking) {
            // She leaves only with a full load. The machine hands out the items after a single
            // request, and this state just watches her hands.
            if (!member.HasFreeSpace()) member.SetState(NurseState::DeliveringItem);
        } else if (HasArrived(agent.stoppingDistance, kAtStation)) {
            Halt();
            isPicking = true;
            Machine().EnableDispenserForStaff(member);
        }
    }

private:
    bool isPicking = false;
};

class DeliverItemStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;

    void OnStateActivated() override {
        hasDelivered = false;
        member.SetTargetPosition(Hanger().GetAreaPosition().Position());
    }

    void Tick() override {
        if (GiveUpAtFullHanger()) return;
        if (!hasDelivered) {
            // The reach is long: she stops as soon as she is within 7 of the hanger and slow
            // enough, not at its centre.
            if (!HasArrived(kHangerReach, kAtStation)) return;
            Halt();
            hasDelivered = true;
        }
        // With empty hands she goes straight back to the machine, without waiting in between.
        if (member.Carried().IsEmpty()) return member.SetState(NurseState::PickingItem);
        Hanger().EnableDropClothesForStaff(member);  // again, if the hanger was full for a moment
    }

private:
    bool hasDelivered = false;
};

class RegisteringStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;

    void OnStateActivated() override { Halt(); }

    void Tick() override {
        const Zone& lobby = member.InitialZone();
        // Asked again every frame while somebody heads the queue; with an empty queue she just
        // stands there.
        if (lobby.RegistrationQueue()->Head()) lobby.Counter()->EnableStaffDesk(member);
    }
};

class ServiceProvideStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;

    void OnStateActivated() override {
        isServicing = false;
        // Without a chair there is nothing to walk to, so she goes back to waiting and the rest is
        // skipped.
        if (!member.targetServiceChair) return member.SetState(NurseState::Waiting);
        patient = member.targetServiceChair->visitorSeated;
        // Notes this one visit of the patient. He is used later only while it still holds, so one
        // who has left in the meantime is neither treated nor changed.
        visit = patient ? Lifetime(*patient) : Lifetime();
        agent.stoppingDistance = kPadStoppingDistance;
        member.SetTargetPosition(member.targetServiceChair->GetAreaPosition().Position());
    }

    // A patient whom she leaves untreated is free for the next nurse.
    void OnStateDisabled() override {
        member.SetRunning(false);
        member.SetServicing(false);
        // The exchange also empties the visit, so that the next activation starts without the last
        // patient.
        if (std::exchange(visit, {})) patient->hasServerAssigned = false;
    }

    void Tick() override {
        // The flag lets the service be requested once per activation, though Tick goes on running
        // during the treatment.
        if (isServicing || !HasArrived(agent.stoppingDistance, kAtStation)) return;
        isServicing = true;
        Halt();
        member.targetServiceChair->ProvideServiceByStaff(member, visit ? patient.Get() : nullptr);
    }

private:
    Ref<VisitorBehaviour> patient;
    Lifetime visit;
    bool isServicing = false;
};

// Brings the keeper to the shop, sets it up and watches until it is empty. The first time she
// walks in through the held door; after a refill she is already at her post and only sets up
// again.
class MoveToShopStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;

    void OnStateActivated() override {
        Happened().keeperSetOff(member.TucShop());
        agent.stoppingDistance = 1;
        Halt();
        member.After(0.1f, [this] {
            if (member.hasReachedShop) return Restock();
            member.TucShop().HoldDoorOpen(true);
            // The walk waits for the navigation mesh, so that her path is planned on a finished
            // one.
            NavMeshRebuilder::WhenBuilt(member, [this] { member.SetTargetPosition(Post().Position()); });
        });
    }

    void Tick() override {
        TucShopBehaviour& shop = member.TucShop();
        if (reached) {
            if (shop.CheckShopEmpty()) Close(shop);
        } else if (!member.hasReachedShop && HasArrived(agent.stoppingDistance, kAtShop)) {
            // This halts her, which must come before StepTo: a later halt would switch off the
            // running animation of the step.
            Restock();
            member.visitorAnimator->SetBool(NurseBehaviour::kShopKeeper, true);
            shop.HoldDoorOpen(false);
            member.StepTo(Post().Position(), Post().Rotation(), 0.3f);
        }
    }

private:
    const Object& Post() const { return *member.TucShop().staffPosition; }

    void Restock() {
        reached = true;
        Halt();
        member.TucShop().SetUpShop(0, /*offItems=*/false);
    }

    void Close(TucShopBehaviour& shop) {
        // After the refill, Tick runs for 0.1 s before Restock. If this were still set, a shop
        // found empty in that time would be closed again.
        reached = false;
        // Makes the next activation restock on the spot instead of walking in.
        member.hasReachedShop = true;
        member.visitorAnimator->SetBool(NurseBehaviour::kShopKeeper, false);
        shop.SetOpenState(false);
        Happened().shopClosedForRefill(shop);
        // Comes last, since it leaves this state.
        member.SetState(NurseState::CloseShop);
    }

    bool reached = false;  // at the post, with the shop set up
};

// Stands still until the refill panel sends the keeper back to work.
class CloseShopStateBehaviour final : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;
};

}  // namespace

std::string_view StateName(NurseState state) {
    // The position is the state's number: PickingItem stands at 5. The entries "3" and "4" fill
    // numbers without a name of their own, and keep the later names in place. A number beyond the
    // table throws.
    static constexpr std::array kNames{
        "Disabled",       "Waiting",     "ReturnToWaiting", "3",          "4",        "PickingItem",
        "DeliveringItem", "Registering", "ProvideService",  "MoveToShop", "CloseShop"};
    static_assert(NamesMatch<NurseState>(kNames));
    return kNames.at(static_cast<size_t>(state));
}

// Disabled gets no behaviour here. A state added to the enumeration needs a line here as well as a
// name in the table above.
void NurseStateMachineController::RegisterStates() {
    RegisterState(std::make_unique<WaitingStateBehaviour>(*this), State::Waiting);
    RegisterState(std::make_unique<RegisteringStateBehaviour>(*this), State::Registering);
    RegisterState(std::make_unique<ReturnToWaitingStateBehaviour>(*this), State::ReturnToWaiting);
    RegisterState(std::make_unique<PickItemStateBehaviour>(*this), State::PickingItem);
    RegisterState(std::make_unique<DeliverItemStateBehaviour>(*this), State::DeliveringItem);
    RegisterState(std::make_unique<ServiceProvideStateBehaviour>(*this), State::ProvideService);
    RegisterState(std::make_unique<MoveToShopStateBehaviour>(*this), State::MoveToShop);
    RegisterState(std::make_unique<CloseShopStateBehaviour>(*this), State::CloseShop);
}

}  // namespace wardsim
